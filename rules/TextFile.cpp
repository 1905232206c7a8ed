#include "rules/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string Fault(const std::string& path, const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
}

// Opens a new file beside path under a name no one could have guessed. O_EXCL refuses any name
// that exists, a planted link included, and O_NOFOLLOW says so twice: the text can only land in a
// file this call made.
int CreateTemp(const std::string& path, std::string& temp) {
    static std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(names());
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The text in a fresh temporary file beside path; its name is returned, or the fault.
Result<std::string> WriteTemp(const std::string& path, const std::string& text) {
    std::string temp;
    const int fd = CreateTemp(path, temp);
    if (fd < 0) return Result<std::string>::Fail(Fault(path, "cannot create a temporary file beside it"));
    const bool written = WriteAll(fd, text);
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        if (!written) errno = writeError;
        const std::string fault = Fault(path, "cannot write");
        unlink(temp.c_str());
        return Result<std::string>::Fail(fault);
    }
    return temp;
}

}  // namespace

Result<std::string> TextFile::Read(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return Result<std::string>::Fail(path + ": is a folder, not a file");
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return Result<std::string>::Fail(Fault(path, "cannot open"));
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    if (std::ferror(file.get())) return Result<std::string>::Fail(Fault(path, "cannot read"));
    return text;
}

Status TextFile::Write(const std::string& path, const std::string& text) {
    auto temp = WriteTemp(path, text);
    if (!temp) return Status::Fail(temp.Error());
    // rename replaces the name itself: a link standing there is replaced, never written through.
    if (std::rename(temp.Value().c_str(), path.c_str()) != 0) {
        const std::string fault = Fault(path, "cannot replace");
        unlink(temp.Value().c_str());
        return Status::Fail(fault);
    }
    return Success();
}

Status TextFile::WriteNew(const std::string& path, const std::string& text) {
    auto temp = WriteTemp(path, text);
    if (!temp) return Status::Fail(temp.Error());
    // link fails on any existing name, so the file appears whole or not at all.
    const bool linked = link(temp.Value().c_str(), path.c_str()) == 0;
    const std::string fault = linked ? "" : Fault(path, "cannot create");
    unlink(temp.Value().c_str());
    if (!linked) return Status::Fail(fault);
    return Success();
}

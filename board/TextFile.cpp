/*
 * Reads and writes whole files in binary mode, so line ends pass through unchanged on every
 * platform. Failures come back as a Result or Status whose text names the path.
 */
#include "board/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Uses errno, so call it right after the call that failed, before another can overwrite it.
std::string Fault(const std::string& path, const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
}

}  // namespace

Result<std::string> TextFile::Read(const std::string& path) {
    std::error_code ec;
    // On some systems fopen accepts a folder and only the read fails, so folders are turned away
    // first.
    if (std::filesystem::is_directory(path, ec)) {
        return Result<std::string>::Fail(path + ": is a folder, not a file");
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return Result<std::string>::Fail(Fault(path, "cannot open"));
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    // fread returns 0 both at the end and on an error; ferror tells the two apart.
    if (std::ferror(file.get())) return Result<std::string>::Fail(Fault(path, "cannot read"));
    return text;
}

Status TextFile::Write(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the file before the rename, which Windows can refuse for an open
        // file.
        FilePtr file(std::fopen(temp.c_str(), "wb"));
        if (!file) return Status::Fail(Fault(temp, "cannot create"));
        // A short text may still sit in the stdio buffer, so the flush brings a write error such
        // as a full disk to light here.
        if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
            std::fflush(file.get()) != 0) {
            return Status::Fail(Fault(temp, "cannot write"));
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return Status::Fail(path + ": cannot replace: " + ec.message());
    }
    return Success();
}

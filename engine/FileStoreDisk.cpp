/*
 * Carries out the store's disk operations with POSIX calls and std::filesystem. Failures come back
 * as errno values, or as words from Read. The object holds no state; a handle is a plain file
 * descriptor that the caller must close.
 */
#include "engine/FileStoreDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace fs = std::filesystem;
namespace {

// The call is made while the argument is evaluated, so errno is read after it.
int Errno(bool ok) { return ok ? 0 : errno; }

class SystemDisk final : public FileStoreDisk {
public:
    bool Exists(const fs::path& path) override {
        std::error_code ec;
        // symlink_status does not follow a link, so a dangling one still counts as a taken name.
        return fs::exists(fs::symlink_status(path, ec));
    }

    std::string Read(const fs::path& path, std::string& text) override {
        std::error_code ec;
        // Checked before opening, since a stream may open a folder and a FIFO could block.
        if (!fs::is_regular_file(fs::status(path, ec))) return "not a regular file";
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::string("cannot be opened: ") + std::strerror(errno);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return std::string("cannot be read: ") + std::strerror(errno);
        return {};
    }

    int Create(const fs::path& path, Handle& handle) override {
        constexpr int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        handle = ::open(path.c_str(), flags, 0644);
        // The folder is made only when the first open finds it missing. Its own error can be
        // ignored because the second open reports the failure.
        if (handle < 0 && errno == ENOENT) {
            std::error_code ignored;
            fs::create_directories(path.has_parent_path() ? path.parent_path() : fs::path("."), ignored);
            handle = ::open(path.c_str(), flags, 0644);
        }
        return Errno(handle >= 0);
    }

    int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        ssize_t n = ::write(handle, data, size);
        // A result of -1 must not be cast, as it would become a huge count.
        written = n > 0 ? static_cast<std::size_t>(n) : 0;
        return Errno(n >= 0);
    }

    int Sync(Handle handle) override { return Errno(::fsync(handle) == 0); }
    int Close(Handle handle) override { return Errno(::close(handle) == 0); }

    int SyncFolder(const fs::path& folder) override {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        // Kept before close, which may overwrite errno.
        const int error = Errno(::fsync(fd) == 0);
        ::close(fd);
        return error;
    }

    int Rename(const fs::path& from, const fs::path& to) override {
        // An existing target is replaced in one step, which the store's final rename relies on.
        return Errno(::rename(from.c_str(), to.c_str()) == 0);
    }

    void Remove(const fs::path& path) override { ::unlink(path.c_str()); }
};

}  // namespace

FileStoreDisk& FileStoreDisk::System() {
    static SystemDisk disk;
    return disk;
}

}  // namespace engine

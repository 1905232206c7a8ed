#pragma once
// The file operations the desktop store makes, kept behind one small interface so tests can fail
// any of them, once or always, and cut the power between any two. Calls return 0 or an errno value.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class FileStoreDisk {
public:
    using Handle = int;
    virtual ~FileStoreDisk() = default;

    // The real file system.
    static FileStoreDisk& System();

    // True when something (a file, a folder, a link, dangling or not) has this name.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // Reads a whole regular file (links followed); empty text, else the fault in words.
    virtual std::string Read(const std::filesystem::path& path, std::string& text) = 0;
    // Creates or truncates a file for writing, making its folder when missing.
    virtual int Create(const std::filesystem::path& path, Handle& handle) = 0;
    // Writes some of the bytes; `written` says how many.
    virtual int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) = 0;
    // Makes what was written through the handle durable.
    virtual int Sync(Handle handle) = 0;
    virtual int Close(Handle handle) = 0;
    // Makes the folder's names (creations, renames) durable.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
};

}  // namespace engine

#include "engine/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>

#include "engine/StoreFormat.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Name(const fs::path& path) { return path.string(); }

std::string SystemError(const std::string& what, const fs::path& path) {
    return what + " " + Name(path) + ": " + std::strerror(errno);
}

fs::path Folder(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Writes all of `text` to a new file at `path` and makes it durable.
std::string WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT) {
        std::error_code ignored;
        fs::create_directories(Folder(path), ignored);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) return SystemError("cannot create", path);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string error = SystemError("cannot write", path);
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string error = SystemError("cannot flush", path);
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? std::string() : SystemError("cannot close", path);
}

std::string SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemError("cannot open folder", folder);
    const bool ok = ::fsync(fd) == 0;
    std::string error = ok ? std::string() : SystemError("cannot flush folder", folder);
    ::close(fd);
    return error;
}

}  // namespace

fs::path FileStore::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "frostline";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "frostline";
    return fs::path("frostline");
}

FileStore::FileStore(fs::path file, LogSink log) : file(std::move(file)), log(std::move(log)) {
    if (!this->log) this->log = [](const std::string& line) { std::cerr << line << '\n'; };
    Open();
}

FileStore::~FileStore() {
    if (dirty || pending) Save();
}

fs::path FileStore::BackupFile() const { return fs::path(file.string() + ".bak"); }

int FileStore::GetInt(const std::string& key, int defaultValue) const {
    return values.GetInt(key, defaultValue);
}

std::string FileStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return values.GetString(key, defaultValue);
}

bool FileStore::HasKey(const std::string& key) const { return values.HasKey(key); }

void FileStore::SetInt(const std::string& key, int value) {
    if (!values.Differs(key, value) && !dirty) return;
    values.SetInt(key, value);
    Changed();
}

void FileStore::SetString(const std::string& key, const std::string& value) {
    if (!values.Differs(key, value) && !dirty) return;
    values.SetString(key, value);
    Changed();
}

void FileStore::Flush() {
    if (deferred) {
        pending = pending || dirty;
        return;
    }
    if (dirty) Save();
}

// A failed write is retried at the next change or Flush(), not at every frame's commit.
void FileStore::Commit() {
    if (pending) Save();
}

void FileStore::Changed() {
    if (deferred) {
        pending = true;
        return;
    }
    Save();
}

void FileStore::Open() {
    std::error_code ec;
    fs::remove(fs::path(file.string() + ".tmp"), ec);  // left by an interrupted write
    const bool hasFile = fs::exists(fs::symlink_status(file, ec));
    const bool hasBackup = fs::exists(fs::symlink_status(BackupFile(), ec));
    if (!hasFile && !hasBackup) return;
    std::string fault;
    if (hasFile && Load(file, fault)) {
        outcome = OpenOutcome::Loaded;
        return;
    }
    std::string line = "store: " + Name(file);
    if (hasFile) {
        line += " is damaged (" + fault + "); ";
        fs::path aside = SetAside(file, fault);
        fileIsGood = !aside.empty();
        line += fileIsGood ? "set aside as " + Name(aside) : "could not set it aside (" + fault + ")";
    } else {
        line += " is missing after an interrupted write";
    }
    Recover(line);
}

// Finishes an open whose file was unusable: load the previous good copy, or start empty.
void FileStore::Recover(const std::string& line) {
    const fs::path backup = BackupFile();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(backup, ec))) {
        outcome = OpenOutcome::StartedEmpty;
        log(line + "; there is no previous copy; starting with an empty store");
        return;
    }
    std::string fault;
    if (Load(backup, fault)) {
        outcome = OpenOutcome::RecoveredBackup;
        log(line + "; loaded the last good copy " + Name(backup));
        Save();  // the file itself is good again, so a later open needs no recovery
        return;
    }
    std::string ending = "; its last good copy " + Name(backup) + " is damaged too (" + fault + "); ";
    fs::path aside = SetAside(backup, fault);
    ending += aside.empty() ? "could not set it aside (" + fault + ")" : "set aside as " + Name(aside);
    outcome = OpenOutcome::StartedEmpty;
    log(line + ending + "; starting with an empty store");
}

bool FileStore::Load(const fs::path& path, std::string& fault) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) {
        fault = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        fault = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    StoreDecodeResult decoded = StoreFormat::Decode(text);
    if (!decoded.Ok()) {
        fault = decoded.error;
        return false;
    }
    values = MemoryStore(std::move(decoded.content.ints), std::move(decoded.content.strings));
    return true;
}

// Renames a damaged file out of the way, never over an earlier damaged one; empty on failure.
fs::path FileStore::SetAside(const fs::path& path, std::string& fault) {
    std::error_code ec;
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    fs::path aside = base;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    fault = std::strerror(errno);
    return {};
}

void FileStore::Save() {
    pending = false;
    ++writes;
    std::string error = WriteReplacing(StoreFormat::Encode(values));
    if (error.empty()) {
        if (dirty) log("store: " + Name(file) + " is saved again");
        dirty = false;
        return;
    }
    // One line per run of failures, not one per write.
    if (!dirty) log("store: " + error + "; the values stay in memory and are saved at the next change");
    dirty = true;
}

std::string FileStore::WriteReplacing(const std::string& text) {
    const fs::path temp = file.string() + ".tmp";
    if (std::string error = WriteDurably(temp, text); !error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    if (fileIsGood && ::rename(file.c_str(), BackupFile().c_str()) != 0 && errno != ENOENT) {
        std::string error = SystemError("cannot keep the previous copy of", file);
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string error = SystemError("cannot replace", file);
        ::unlink(temp.c_str());
        return error;
    }
    fileIsGood = true;
    return SyncFolder(Folder(file));
}

}  // namespace engine

/*
 * Keeps the values in memory and mirrors them to one file. A setter changes the memory and goes
 * through Changed, which saves at once or, when deferred, leaves a mark for Commit. Save encodes
 * the whole store and WriteReplacing swaps it in through a temporary file. Opening loads the file,
 * or sets a damaged one aside and lets Recover try the backup. The dirty and pending flags
 * together tell whether the file is behind the memory.
 */
#include "engine/FileStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <utility>

#include "engine/DateTime.h"
#include "engine/StoreFormat.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Name(const fs::path& path) { return path.string(); }

// A bare file name has an empty parent path, which could not be opened for the folder flush.
fs::path Folder(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string Failure(const std::string& what, const fs::path& path, int error) {
    return what + " " + Name(path) + ": " + std::strerror(error);
}

// Writes all of `text` to a new file at `path` and makes it durable.
std::string WriteDurably(FileStoreDisk& disk, const fs::path& path, const std::string& text) {
    FileStoreDisk::Handle handle = -1;
    if (int error = disk.Create(path, handle)) return Failure("cannot create", path, error);
    std::size_t done = 0;
    // One Write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    while (done < text.size()) {
        std::size_t written = 0;
        int error = disk.Write(handle, text.data() + done, text.size() - done, written);
        if (error == EINTR) continue;
        if (error) {
            disk.Close(handle);
            return Failure("cannot write", path, error);
        }
        done += written;
    }
    // The content must be durable before the caller renames the file into place, or a crash could
    // leave the new name on incomplete data.
    if (int error = disk.Sync(handle)) {
        disk.Close(handle);
        return Failure("cannot flush", path, error);
    }
    // Some file systems report a failed write only at close, so this result counts too.
    int error = disk.Close(handle);
    return error ? Failure("cannot close", path, error) : std::string();
}

}  // namespace

fs::path FileStore::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over. With no usable variable the folder is relative to
    // the working directory.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "frostline";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "frostline";
    return fs::path("frostline");
}

FileStore::FileStore(fs::path file, LogSink log, FileStoreDisk& disk)
    : file(std::move(file)), log(std::move(log)), disk(disk) {
    // The parameter hides the member and has been moved from, hence this->. The sink must be in
    // place before Open(), which may log.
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
    // Setting the value a key already has costs no write, unless the latest write failed: then it
    // serves as a retry.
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
        // Changes are marked pending as they happen, so only an earlier failed write has to be
        // marked here.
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
    disk.Remove(fs::path(file.string() + ".tmp"));  // left by an interrupted write
    const bool hasFile = disk.Exists(file);
    const bool hasBackup = disk.Exists(BackupFile());
    // A first start: the outcome stays Fresh, nothing is logged, and no file is made until a value
    // is set.
    if (!hasFile && !hasBackup) return;
    std::string fault;
    if (hasFile && Load(file, fault)) {
        outcome = OpenOutcome::Loaded;
        return;
    }
    std::string line = "store: " + Name(file);
    if (hasFile) {
        // The fault goes into the line first, because SetAside reuses the string for its own
        // error.
        line += " is damaged (" + fault + "); ";
        fs::path aside = SetAside(file, fault);
        // Once the file is set aside its name is free, and the next save finds nothing to copy. If
        // it could not be moved, this flag keeps the damaged file from replacing the backup.
        fileIsGood = !aside.empty();
        line += fileIsGood ? "set aside as " + Name(aside) : "could not set it aside (" + fault + ")";
    } else {
        // A stop between the two renames in WriteReplacing leaves just the backup.
        line += " is missing after an interrupted write";
    }
    Recover(line);
}

// Finishes an open whose file was unusable: load the previous good copy, or start empty.
void FileStore::Recover(const std::string& line) {
    const fs::path backup = BackupFile();
    if (!disk.Exists(backup)) {
        outcome = OpenOutcome::StartedEmpty;
        log(line + "; there is no previous copy; starting with an empty store");
        return;
    }
    std::string fault;
    if (Load(backup, fault)) {
        outcome = OpenOutcome::RecoveredBackup;
        log(line + "; loaded the last good copy " + Name(backup));
        // This save leaves the backup alone: the file is either gone, so its rename gives ENOENT,
        // or known to be damaged, so the rename is skipped.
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
    std::string text;
    fault = disk.Read(path, text);
    if (!fault.empty()) return false;
    StoreDecodeResult decoded = StoreFormat::Decode(text);
    if (!decoded.Ok()) {
        fault = decoded.error;
        return false;
    }
    // Replaced only after a full decode, so a failed load leaves the values as they were.
    values = MemoryStore(std::move(decoded.content.ints), std::move(decoded.content.strings));
    return true;
}

// Renames a damaged file out of the way, never over an earlier damaged one; empty on failure.
fs::path FileStore::SetAside(const fs::path& path, std::string& fault) {
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    fs::path aside = base;
    // Names taken within the same stamp get -2, then -3, and so on.
    for (int n = 2; disk.Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    int error = disk.Rename(path, aside);
    if (error == 0) return aside;
    fault = std::strerror(error);
    return {};
}

void FileStore::Save() {
    // Cleared before the attempt: a failure then leaves only dirty set, and Commit() does not try
    // again each frame.
    pending = false;
    ++writes;
    std::string error = WriteReplacing(StoreFormat::Encode(values));
    if (error.empty()) {
        // Here dirty still holds the result of the write before this one.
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
    if (std::string error = WriteDurably(disk, temp, text); !error.empty()) {
        disk.Remove(temp);
        return error;
    }
    // ENOENT is no error: there is no file yet at the first save or after a recovery. From this
    // rename to the next, the old content exists only as the backup.
    if (int error = fileIsGood ? disk.Rename(file, BackupFile()) : 0; error && error != ENOENT) {
        disk.Remove(temp);
        return Failure("cannot keep the previous copy of", file, error);
    }
    if (int error = disk.Rename(temp, file)) {
        disk.Remove(temp);
        return Failure("cannot replace", file, error);
    }
    // Set before the folder flush, because the new file is in place even if that flush fails.
    fileIsGood = true;
    int error = disk.SyncFolder(Folder(file));
    return error ? Failure("cannot flush folder", Folder(file), error) : std::string();
}

}  // namespace engine

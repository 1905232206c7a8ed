#pragma once
// The desktop store: one readable JSON file (StoreFormat), rewritten on every change by
// replace-on-write, so a crash at any moment leaves either the old or the new content:
//   write <file>.tmp, fsync it; rename <file> to <file>.bak (the previous good copy);
//   rename <file>.tmp to <file>; fsync the folder.
// Opening a damaged file (truncated, not JSON, wrong kinds) sets it aside as
// <file>.damaged-<UTC time>, logs one line naming the file and the fault, and loads <file>.bak.
// Failed writes are logged and the values stay in memory; the next write or Flush() retries.
// Deferred mode (the game's run loop): writes and Flush() only mark the store pending, and the loop
// calls Commit() after each frame, so a frame that writes several keys costs one synced write and a
// crash loses at most that frame's writes. The destructor writes whatever is pending.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/FileStoreDisk.h"
#include "engine/MemoryStore.h"

namespace engine {

class FileStore : public KeyValueStore {
public:
    using LogSink = std::function<void(const std::string&)>;

    enum class OpenOutcome {
        Fresh,            // no file yet
        Loaded,           // the file loaded as it was
        RecoveredBackup,  // the file was damaged or missing; the previous good copy was loaded
        StartedEmpty,     // the file and its copy were both unusable and were set aside
    };

    static constexpr const char* FileName = "prefs.json";
    // $XDG_DATA_HOME/frostline, else ~/.local/share/frostline.
    static std::filesystem::path DefaultFolder();

    // Opens the store at `file` at once (load or recovery). Without a sink, lines go to stderr.
    explicit FileStore(std::filesystem::path file, LogSink log = {},
                       FileStoreDisk& disk = FileStoreDisk::System());
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void Flush() override;
    // Writes once if anything changed since the latest write (deferred mode).
    void Commit() override;
    void SetDeferred(bool on) { deferred = on; }
    bool Deferred() const { return deferred; }
    std::map<std::string, int> Ints() const override { return values.Ints(); }
    std::map<std::string, std::string> Strings() const override { return values.Strings(); }

    OpenOutcome Outcome() const { return outcome; }
    // True while what is in memory is newer than the file (a write failed or is deferred).
    bool Unsaved() const { return dirty || pending; }
    // Replace-on-writes done since the store was opened.
    int Writes() const { return writes; }
    const std::filesystem::path& File() const { return file; }
    std::filesystem::path BackupFile() const;

private:
    void Open();
    void Recover(const std::string& line);
    bool Load(const std::filesystem::path& path, std::string& fault);
    std::filesystem::path SetAside(const std::filesystem::path& path, std::string& fault);
    void Changed();
    void Save();
    std::string WriteReplacing(const std::string& text);

    std::filesystem::path file;
    LogSink log;
    FileStoreDisk& disk;
    MemoryStore values;
    OpenOutcome outcome = OpenOutcome::Fresh;
    bool dirty = false;    // the latest write failed
    bool pending = false;  // deferred: changed since the latest write
    bool deferred = false;
    int writes = 0;
    // False while <file> is a damaged file that could not be set aside: it must never become the copy.
    bool fileIsGood = true;
};

}  // namespace engine

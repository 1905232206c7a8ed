#pragma once
// The browser's store: the same readable JSON text as the desktop file (StoreFormat), kept under one
// key of the page's local storage. Each value is replaced in one step, so the rules of the desktop
// file carry over with keys for files:
//   a save writes <key>.bak from the current value (the previous good copy), then <key>;
//   a damaged value is set aside under <key>.damaged-<UTC time>, logged, and <key>.bak is loaded.
// Writes are deferred like the desktop's: the page commits once after each frame.
#include <functional>
#include <optional>
#include <string>

#include "engine/MemoryStore.h"

namespace backends {

// Named texts that survive the page (local storage in the browser, a map in tests).
class TextShelf {
public:
    virtual ~TextShelf() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // False when the value could not be stored (quota, storage turned off).
    virtual bool Set(const std::string& key, const std::string& text) = 0;
    // Stores text under key after copying the value key holds, if any, under backup; false (key
    // unchanged) when either could not be stored. A shelf that can copy without handing the value
    // out and back (the page's, within its script) overrides it.
    virtual bool Replace(const std::string& key, const std::string& backup, const std::string& text);
};

class WebStore : public engine::KeyValueStore {
public:
    using LogSink = std::function<void(const std::string&)>;
    enum class OpenOutcome { Fresh, Loaded, RecoveredBackup, StartedEmpty };
    static constexpr const char* Key = "frostline.prefs";

    // stamp gives the UTC time named in a set-aside key ("20261224T203100Z").
    WebStore(TextShelf& shelf, LogSink log, std::function<std::string()> stamp);

    int GetInt(const std::string& key, int defaultValue) const override { return values.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return values.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return values.HasKey(key); }
    void Flush() override {}
    void Commit() override;
    std::map<std::string, int> Ints() const override { return values.Ints(); }
    std::map<std::string, std::string> Strings() const override { return values.Strings(); }

    OpenOutcome Outcome() const { return outcome; }

private:
    bool Load(const std::string& key, std::string& fault);
    std::string SetAside(const std::string& key, const std::string& text);
    void Save();

    TextShelf& shelf;
    LogSink log;
    std::function<std::string()> stamp;
    engine::MemoryStore values;
    OpenOutcome outcome = OpenOutcome::Fresh;
    bool pending = false;
    bool failing = false;  // the latest save failed: said once, retried at the next change
    bool currentIsGood = true;  // false while <key> holds a damaged value
};

}  // namespace backends

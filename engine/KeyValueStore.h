#pragma once
// The persistent key-value store: integers and texts under text keys. Each key is used with one
// kind only; reading a missing key yields the caller's default. Implementations: MemoryStore (tests),
// FileStore (desktop: one readable file, replace-on-write). A browser build keeps it in local storage.
#include <map>
#include <string>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Makes every write so far durable.
    virtual void Flush() = 0;
    // Makes every write so far durable even where Flush() is deferred to the end of the frame
    // (before a state dump, at exit).
    virtual void Commit() { Flush(); }

    // Everything stored, for state dumps.
    virtual std::map<std::string, int> Ints() const = 0;
    virtual std::map<std::string, std::string> Strings() const = 0;
};

}  // namespace engine

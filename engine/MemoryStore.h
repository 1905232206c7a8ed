#pragma once
// The store kept in memory only: the tests' store, and the values a FileStore holds between writes.
// A key holds one kind at a time: writing it with the other kind replaces it.
#include "engine/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
public:
    MemoryStore() = default;
    MemoryStore(std::map<std::string, int> ints, std::map<std::string, std::string> strings);

    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void Flush() override {}

    std::map<std::string, int> Ints() const override { return ints; }
    std::map<std::string, std::string> Strings() const override { return strings; }

    // Whether a write of this value would change anything.
    bool Differs(const std::string& key, int value) const;
    bool Differs(const std::string& key, const std::string& value) const;

private:
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

}  // namespace engine

#pragma once
// Interim store kept in memory for one run, until the file-backed store lands; then main() opens
// engine::FileStore on <save dir>/prefs.json instead and this file goes.
#include <map>
#include <string>

#include "engine/KeyValueStore.h"

namespace app {

class InMemoryStore : public engine::KeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue) const override {
        auto it = ints.find(key);
        return it == ints.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        auto it = strings.find(key);
        return it == strings.end() ? defaultValue : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    bool HasKey(const std::string& key) const override { return ints.count(key) || strings.count(key); }
    void Flush() override {}
    std::map<std::string, int> Ints() const override { return ints; }
    std::map<std::string, std::string> Strings() const override { return strings; }

private:
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

}  // namespace app

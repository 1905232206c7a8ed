/*
 * Holds integers and texts in two maps and keeps each key in at most one of them. Every write
 * first erases the key from the other map, so reading a key as the wrong kind gives the default,
 * just as for a missing key.
 */
#include "engine/MemoryStore.h"

#include <utility>

namespace engine {

MemoryStore::MemoryStore(std::map<std::string, int> ints, std::map<std::string, std::string> strings)
    : ints(std::move(ints)), strings(std::move(strings)) {
    // When both maps bring the same key, the integer wins. The members are named through this
    // because the parameters of the same name have been moved from.
    for (const auto& [key, value] : this->ints) this->strings.erase(key);
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    strings.erase(key);
    ints[key] = value;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = strings.find(key);
    return it == strings.end() ? defaultValue : it->second;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    ints.erase(key);
    strings[key] = value;
}

bool MemoryStore::HasKey(const std::string& key) const {
    return ints.contains(key) || strings.contains(key);
}

// A key that is missing or holds a text counts as different, since writing the integer would
// change the store.
bool MemoryStore::Differs(const std::string& key, int value) const {
    auto it = ints.find(key);
    return it == ints.end() || it->second != value;
}

bool MemoryStore::Differs(const std::string& key, const std::string& value) const {
    auto it = strings.find(key);
    return it == strings.end() || it->second != value;
}

}  // namespace engine

/*
 * Keeps scene builders in a map keyed by the lower-cased name, with the spelling last registered
 * kept beside the builder. Lookups fold their argument the same way and return pointers into the
 * map, or nullptr.
 */
#include "engine/SceneRegistry.h"

#include <cctype>

namespace engine {

std::string SceneRegistry::Fold(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    // Folded first, because name is moved away below.
    std::string key = Fold(name);
    entries[key] = Entry{std::move(name), std::move(builder)};
}

const std::string* SceneRegistry::FindKey(std::string_view name) const {
    auto it = entries.find(Fold(name));
    return it == entries.end() ? nullptr : &it->second.name;
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    auto it = entries.find(Fold(name));
    return it == entries.end() ? nullptr : &it->second.builder;
}

}  // namespace engine

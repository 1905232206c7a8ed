/*
 * Builds the extra dump sections by calling the hooks whose owner node is still alive, skipping
 * empty functions.
 */
#include "engine/ScriptHooks.h"

#include <nlohmann/json.hpp>

namespace engine {

std::map<std::string, nlohmann::ordered_json> ScriptHooks::DumpSections() const {
    std::map<std::string, nlohmann::ordered_json> out;
    for (auto& [key, s] : sections)
        if (s.owner.Alive() && s.fn) out[key] = s.fn();
    return out;
}

}  // namespace engine

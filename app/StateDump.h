#pragma once
// The state of a run as one JSON object: {"scene", "prefs": {"int", "string"}, "texts"} and any
// sections the open screens lend (App::Hooks().SetDumpSection), e.g. "gameplay".
#include <string>

#include <nlohmann/json.hpp>

#include "engine/KeyValueStore.h"

namespace engine {
class App;
}

namespace app {

// "texts": every text widget shown in the hierarchy, by node name (the first in tree order wins),
// with its text as the code set it, markup included.
nlohmann::ordered_json DumpState(engine::App& app, const engine::KeyValueStore& store);
// False with a message naming the file when it cannot be written.
bool WriteStateDump(const std::string& path, engine::App& app, const engine::KeyValueStore& store,
                    std::string& error);

}  // namespace app

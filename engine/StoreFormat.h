#pragma once
// The store's readable text form, also used by state dumps:
//   {"int": {"coin_current": 25}, "string": {"sound": "ON"}}
// Decoding checks kinds strictly, so a damaged or hand-broken file is caught, not half-loaded.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/KeyValueStore.h"

namespace engine {

struct StoreContent {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

struct StoreDecodeResult {
    StoreContent content;
    std::string error;  // empty when the text was a valid store
    bool Ok() const { return error.empty(); }
};

class StoreFormat {
public:
    static nlohmann::json ToJson(const KeyValueStore& store);
    static std::string Encode(const KeyValueStore& store);
    static StoreDecodeResult Decode(const std::string& text);
};

}  // namespace engine

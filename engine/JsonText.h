#pragma once
// Parsing JSON text without letting the library's exceptions out.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
public:
    // Fills `out` and returns an empty text, or returns where and why the text is not JSON.
    static std::string Parse(const std::string& text, nlohmann::json& out);
};

}  // namespace engine

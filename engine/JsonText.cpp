#include "engine/JsonText.h"

namespace engine {

std::string JsonText::Parse(const std::string& text, nlohmann::json& out) {
    if (text.empty()) return "the file is empty";
    try {
        out = nlohmann::json::parse(text);
        return {};
    } catch (const nlohmann::json::exception& e) {
        // The messages start with an internal tag ("[json.exception.parse_error.101] ").
        const std::string message = e.what();
        const auto end = message.find("] ");
        return message.starts_with("[json.") && end != std::string::npos ? message.substr(end + 2) : message;
    }
}

}  // namespace engine

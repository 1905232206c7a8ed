#include "engine/JsonText.h"

namespace engine {

namespace {

// Builds the document like nlohmann::json::parse but keeps the error's text instead of throwing,
// so a damaged file is reported the same way in builds without exceptions.
struct KeepError : nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
    std::string message;
    explicit KeepError(nlohmann::json& out) : Base(out, false) {}
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        message = e.what();
        return Base::parse_error(at, token, e);
    }
};

}  // namespace

std::string JsonText::Parse(const std::string& text, nlohmann::json& out) {
    if (text.empty()) return "the file is empty";
    nlohmann::json document;
    KeepError sax(document);
    if (nlohmann::json::sax_parse(text, &sax) && !sax.is_errored()) {
        out = std::move(document);
        return {};
    }
    // The messages start with an internal tag ("[json.exception.parse_error.101] ").
    const std::string& message = sax.message;
    const auto end = message.find("] ");
    return message.starts_with("[json.") && end != std::string::npos ? message.substr(end + 2) : message;
}

}  // namespace engine

/*
 * Turns a key-value store into JSON text and back. Decode parses the text, then checks the top
 * level, the integers and the strings in that order, and the first problem found becomes the error
 * text. An empty error string means success throughout.
 */
#include "engine/StoreFormat.h"

#include <limits>

#include "engine/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// Expects an integer value.
bool FitsInt(const json& value) {
    // Unsigned values are compared as such: 18446744073709551615 read as long long would turn into
    // -1 and pass.
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    const long long number = value.get<long long>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::string DecodeInts(const json& section, StoreContent& out) {
    if (!section.is_object()) return "\"int\" is not an object";
    for (const auto& [key, value] : section.items()) {
        // A number written as 1.0 is a float to the parser and is refused too.
        if (!value.is_number_integer()) return "\"int\" entry \"" + key + "\" is not an integer";
        if (!FitsInt(value)) return "\"int\" entry \"" + key + "\" is out of the 32-bit range";
        out.ints[key] = static_cast<int>(value.get<long long>());
    }
    return {};
}

std::string DecodeStrings(const json& section, StoreContent& out) {
    if (!section.is_object()) return "\"string\" is not an object";
    for (const auto& [key, value] : section.items()) {
        if (!value.is_string()) return "\"string\" entry \"" + key + "\" is not a text";
        // Relies on the integers having been decoded already.
        if (out.ints.contains(key)) return "key \"" + key + "\" is stored both as int and as string";
        out.strings[key] = value.get<std::string>();
    }
    return {};
}

std::string DecodeDocument(const json& document, StoreContent& out) {
    if (!document.is_object()) return "the top level is not an object";
    for (const auto& [name, section] : document.items())
        if (name != "int" && name != "string") return "unknown section \"" + name + "\"";
    // Either section may be missing, so {} decodes to an empty store. The check must come first,
    // as a const document cannot be indexed by a missing key.
    if (document.contains("int")) {
        if (auto error = DecodeInts(document["int"], out); !error.empty()) return error;
    }
    if (document.contains("string")) return DecodeStrings(document["string"], out);
    return {};
}

}  // namespace

nlohmann::json StoreFormat::ToJson(const KeyValueStore& store) {
    return json{{"int", store.Ints()}, {"string", store.Strings()}};
}

std::string StoreFormat::Encode(const KeyValueStore& store) {
    // A text that is not valid UTF-8 must not stop the write; its bad bytes are replaced.
    return ToJson(store).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

StoreDecodeResult StoreFormat::Decode(const std::string& text) {
    StoreDecodeResult result;
    json document;
    result.error = JsonText::Parse(text, document);
    if (result.Ok()) result.error = DecodeDocument(document, result.content);
    // Entries read before the error are dropped, so a failed result carries no content.
    if (!result.Ok()) result.content = {};
    return result;
}

}  // namespace engine

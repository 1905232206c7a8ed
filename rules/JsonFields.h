#pragma once
#include <nlohmann/json.hpp>
#include <string>

// Typed field access for the data readers. Every fault comes back as "where: what", where being the
// field's path inside the document (listItem[3].index.row), so a message can point at the culprit.
class JsonFields {
public:
    using Json = nlohmann::json;

    // Parses text; on failure error says why and where: the line and column of a syntax fault, the
    // field of a number too large for any reader.
    static bool Parse(const std::string& text, Json& out, std::string& error);

    static const Json* Member(const Json& obj, const char* key, const std::string& where,
                              std::string& error);
    static bool Object(const Json& value, const std::string& where, std::string& error);
    static bool Array(const Json& value, const std::string& where, std::string& error);
    // A JSON integer that fits in 32 bits, within [lo, hi].
    static bool Int(const Json& obj, const char* key, const std::string& where, int lo, int hi,
                    int& out, std::string& error);
    static bool String(const Json& obj, const char* key, const std::string& where, std::string& out,
                       std::string& error);

    static std::string Join(const std::string& where, const char* key);
    static std::string At(const std::string& where, std::size_t i);
};

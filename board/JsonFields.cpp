/*
 * Reads JSON text and checks its values, reporting each failure as a false or null result with a
 * message saying what was wrong. Parse makes the document; Int and String fetch their field
 * through Member, then check its type. Callers grow the path with Join and At as they descend, so
 * a message can name a place such as levels[3].row.
 */
#include "board/JsonFields.h"

#include <climits>

namespace {

// The document as Json::parse builds it, with the error's text kept instead of thrown (the browser
// build has no exceptions).
struct KeepParseError : nlohmann::detail::json_sax_dom_parser<JsonFields::Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<JsonFields::Json>;
    std::string what;
    // False tells the base parser not to throw, so a syntax error marks it as errored and ends the
    // parse.
    explicit KeepParseError(JsonFields::Json& out) : Base(out, false) {}
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        // The parser calls its handler by its concrete type, so this method is reached without
        // being virtual.
        what = e.what();
        return Base::parse_error(at, token, e);
    }
};

}  // namespace

bool JsonFields::Parse(const std::string& text, Json& out, std::string& error) {
    // Parsed into a local first, so a failed parse leaves the caller's document untouched.
    Json document;
    KeepParseError sax(document);
    if (Json::sax_parse(text, &sax) && !sax.is_errored()) {
        out = std::move(document);
        return true;
    }
    // The library's text carries the line and column; drop its "[json.exception...]" prefix.
    const auto cut = sax.what.find("] ");
    // The cut skips the bracket and the space, leaving text that starts at "parse error"; without
    // a prefix the whole text is kept.
    error = "not JSON: " + (cut == std::string::npos ? sax.what : sax.what.substr(cut + 2));
    return false;
}

std::string JsonFields::Join(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

std::string JsonFields::At(const std::string& where, std::size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

// The pointer refers into obj and lasts no longer than it does. On a value that is not an object
// the search finds nothing and reports the key as missing, so call Object first for an accurate
// message. A member holding null counts as present.
const JsonFields::Json* JsonFields::Member(const Json& obj, const char* key,
                                           const std::string& where, std::string& error) {
    const auto it = obj.find(key);
    if (it == obj.end()) {
        error = Join(where, key) + ": missing";
        return nullptr;
    }
    return &*it;
}

bool JsonFields::Object(const Json& value, const std::string& where, std::string& error) {
    if (value.is_object()) return true;
    error = (where.empty() ? std::string("document") : where) + ": expected an object, found " +
            value.type_name();
    return false;
}

bool JsonFields::Array(const Json& value, const std::string& where, std::string& error) {
    if (value.is_array()) return true;
    error = where + ": expected an array, found " + value.type_name();
    return false;
}

// Both lo and hi are allowed values. Use out only on true: a number outside the range has already
// been written to it, and one too big for an int leaves 0.
bool JsonFields::Int(const Json& obj, const char* key, const std::string& where, int lo, int hi,
                     int& out, std::string& error) {
    const Json* value = Member(obj, key, where, error);
    if (!value) return false;
    const std::string path = Join(where, key);
    // The library stores 3.0 as a floating-point number, so it is refused too.
    if (!value->is_number_integer()) {
        error = path + ": expected an integer, found " + (value->is_number() ? "a fraction" : value->type_name());
        return false;
    }
    bool fits;
    if (value->is_number_unsigned()) {
        const auto u = value->get<unsigned long long>();
        // Compared as unsigned, since a value above the signed 64-bit range could turn negative if
        // read as signed and slip through.
        fits = u <= static_cast<unsigned long long>(INT_MAX);
        out = fits ? static_cast<int>(u) : 0;
    } else {
        const auto v = value->get<long long>();
        fits = v >= INT_MIN && v <= INT_MAX;
        out = fits ? static_cast<int>(v) : 0;
    }
    if (!fits) {
        error = path + ": " + value->dump() + " does not fit in 32 bits";
        return false;
    }
    if (out < lo || out > hi) {
        error = path + ": " + std::to_string(out) + " is outside " + std::to_string(lo) + ".." +
                std::to_string(hi);
        return false;
    }
    return true;
}

// Leaves out unchanged when the field is missing or not a string.
bool JsonFields::String(const Json& obj, const char* key, const std::string& where, std::string& out,
                        std::string& error) {
    const Json* value = Member(obj, key, where, error);
    if (!value) return false;
    if (!value->is_string()) {
        error = Join(where, key) + ": expected a string, found " + value->type_name();
        return false;
    }
    out = value->get<std::string>();
    return true;
}

/*
 * Parses JSON text and pulls checked fields out of it, reporting a fault as a path and a reason.
 * Parse tries a plain parse first and runs FaultFinder over the same text only when that fails,
 * because the first pass gives no reason. The field readers set `error` and return false or null
 * on a fault, and leave it alone on success. Int and String both fetch through Member, so a
 * missing field reads the same for either.
 */
#include "rules/JsonFields.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Walks a text that failed to parse, keeping the path to the value being read, so a fault that the
// library reports without a place (a number beyond the range of a double) can name its field.
class FaultFinder : public nlohmann::json_sax<JsonFields::Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        // A key comes only inside an open object, so the stack is not empty here.
        levels_.back().key = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
        // The library reports a number too large for a double as out_of_range and a syntax fault
        // as another type, so the type decides which message Describe builds.
        rangeFault_ = dynamic_cast<const nlohmann::detail::out_of_range*>(&e) != nullptr;
        token_ = token;
        message_ = e.what();
        return false;
    }

    // "where: what" for a range fault, "not JSON: what (with line and column)" for the rest.
    std::string Describe() const {
        if (rangeFault_) return Where() + ": the number " + token_ + " is out of range";
        // Library messages start with a bracketed id such as "[json.exception.parse_error.101] ";
        // the text after it is kept.
        const auto cut = message_.find("] ");
        return "not JSON: " + (cut == std::string::npos ? message_ : message_.substr(cut + 2));
    }

private:
    struct Level {
        bool array;
        std::size_t next = 0;  // array: index of the next element
        std::string key;       // object: the key just read
    };

    bool Value() {
        // Counted once an element is complete, so `next` is the index of the one being read. In
        // {"a": [1, 1e999]} the 1 moves it to 1, and the fault is placed at a[1].
        if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
        return true;
    }
    bool Open(bool array) {
        levels_.push_back({array});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        // The closed container is itself one element of the list around it, so it is counted there
        // after the pop.
        return Value();
    }
    // The path of the value the reader stands on, as JsonFields writes paths; a path through more
    // levels than any record has keeps only its outermost ones.
    std::string Where() const {
        constexpr std::size_t kShown = 16;
        std::string where;
        for (std::size_t i = 0; i < levels_.size() && i < kShown; ++i) {
            const Level& l = levels_[i];
            if (l.array) {
                where += '[';
                where += std::to_string(l.next);
                where += ']';
            } else {
                // A dot goes only between names; an index attaches directly, as in
                // listItem[3].index.row.
                if (!where.empty()) where += '.';
                where += l.key;
            }
        }
        if (levels_.size() > kShown) where += "... (" + std::to_string(levels_.size()) + " levels deep)";
        return where.empty() ? "document" : where;
    }

    std::vector<Level> levels_;
    bool rangeFault_ = false;
    std::string token_, message_;
};

}  // namespace

bool JsonFields::Parse(const std::string& text, Json& out, std::string& error) {
    // With no callback and exceptions off, bad text yields a discarded value instead of a throw.
    out = Json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    FaultFinder finder;
    // Strict, with comments not accepted, just as the parse above. A laxer pass could finish
    // without a fault and leave Describe nothing to say.
    Json::sax_parse(text, &finder, nlohmann::detail::input_format_t::json, true, false);
    error = finder.Describe();
    return false;
}

std::string JsonFields::Join(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

std::string JsonFields::At(const std::string& where, std::size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

const JsonFields::Json* JsonFields::Member(const Json& obj, const char* key,
                                           const std::string& where, std::string& error) {
    const auto it = obj.find(key);
    if (it == obj.end()) {
        error = Join(where, key) + ": missing";
        return nullptr;
    }
    // Points into `obj`, so it is valid only while `obj` lives unchanged.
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

bool JsonFields::Int(const Json& obj, const char* key, const std::string& where, int lo, int hi,
                     int& out, std::string& error) {
    const Json* value = Member(obj, key, where, error);
    if (!value) return false;
    const std::string path = Join(where, key);
    // Without this test 99999999999999999999 would be reported as a fraction, since it is held as
    // a double.
    if (value->is_number_float() && std::abs(value->get<double>()) > INT_MAX) {
        // Integers past 64 bits arrive as doubles.
        error = path + ": " + value->dump() + " does not fit in 32 bits";
        return false;
    }
    // 1.0 is refused as a fraction too, because the library stores it as a float.
    if (!value->is_number_integer()) {
        error = path + ": expected an integer, found " + (value->is_number() ? "a fraction" : value->type_name());
        return false;
    }
    bool fits;
    // The range is tested in the wide type before narrowing; 4294967297 cast first could pass as
    // 1.
    if (value->is_number_unsigned()) {
        const auto u = value->get<unsigned long long>();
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
    // `out` has been written by now, so a caller must not use it after a false return.
    if (out < lo || out > hi) {
        error = path + ": " + std::to_string(out) + " is outside " + std::to_string(lo) + ".." +
                std::to_string(hi);
        return false;
    }
    return true;
}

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

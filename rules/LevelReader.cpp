#include "rules/LevelReader.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "rules/JsonFields.h"
#include "rules/TileType.h"

namespace {

using Json = nlohmann::json;

// What the value being read is: the document, one of the record's objects, or one of its lists.
enum class At : std::uint8_t { root, packed, levels, level, items, item, steps, step, index };

bool IsList(At at) { return at == At::levels || at == At::items || at == At::steps; }

// The fields of each object in the order their faults are reported; a field is required unless
// the record may leave it out (a level without a stored solution).
struct Field {
    const char* key;
    bool required;
};
constexpr Field kPackedFields[] = {{"levels", true}};
constexpr Field kLevelFields[] = {
    {"level", true}, {"row", true}, {"column", true}, {"listItem", true}, {"listHelp", false}};
constexpr Field kItemFields[] = {{"id", true}, {"index", true}};
constexpr Field kStepFields[] = {{"index", true}, {"dir", true}};
constexpr Field kIndexFields[] = {{"row", true}, {"column", true}};

struct Fields {
    const Field* begin;
    int count;
};
Fields FieldsOf(At at) {
    switch (at) {
        case At::packed: return {kPackedFields, 1};
        case At::level: return {kLevelFields, 5};
        case At::item: return {kItemFields, 2};
        case At::step: return {kStepFields, 2};
        case At::index: return {kIndexFields, 2};
        default: return {nullptr, 0};
    }
}

unsigned Required(Fields fields) {
    unsigned mask = 0;
    for (int f = 0; f < fields.count; ++f) mask |= fields.begin[f].required ? 1u << f : 0u;
    return mask;
}

int FieldOf(At at, const std::string& key) {
    const Fields fields = FieldsOf(at);
    for (int f = 0; f < fields.count; ++f) {
        if (key == fields.begin[f].key) return f;
    }
    return -1;
}

// What a field holds: a list, an index object, or an integer within [lo, hi].
struct Kind {
    At list;  // levels, items or steps for a list field; root otherwise
    bool index = false;
    int lo = INT_MIN, hi = INT_MAX;
};
Kind KindOf(At at, int field) {
    switch (at) {
        case At::packed: return {At::levels};
        case At::level:
            if (field == 3) return {At::items};
            if (field == 4) return {At::steps};
            if (field == 0) return {};
            return {At::root, false, kMinBoardSide, kMaxBoardSide};
        case At::item: return field == 1 ? Kind{At::root, true} : Kind{At::root, false, 0, kTileTypeCount - 1};
        case At::step: return field == 0 ? Kind{At::root, true} : Kind{At::root, false, 0, 3};
        default: return {};
    }
}

At ElementOf(At list) {
    if (list == At::levels) return At::level;
    return list == At::items ? At::item : At::step;
}

class Handler : public nlohmann::json_sax<Json> {
public:
    Handler(bool packed, std::vector<Level>& out) : packed_(packed), out_(out) {
        stack_.reserve(8);
        stack_.push_back({At::root});
    }

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("boolean"); }
    bool string(string_t&) override { return Scalar("string"); }
    bool binary(binary_t&) override { return Scalar("binary"); }
    bool number_integer(number_integer_t v) override {
        if (skip_ || !IntField()) return Scalar("number");
        if (v < INT_MIN || v > INT_MAX) {
            return Fault(FieldPath() + ": " + std::to_string(v) + " does not fit in 32 bits");
        }
        return Int(static_cast<int>(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (skip_ || !IntField()) return Scalar("number");
        if (v > static_cast<number_unsigned_t>(INT_MAX)) {
            return Fault(FieldPath() + ": " + std::to_string(v) + " does not fit in 32 bits");
        }
        return Int(static_cast<int>(v));
    }
    bool number_float(number_float_t v, const string_t&) override {
        if (skip_ || !IntField()) return Scalar("number");
        // Integers past 64 bits arrive as doubles.
        if (v > INT_MAX || v < -static_cast<double>(INT_MAX)) {
            return Fault(FieldPath() + ": " + Json(v).dump() + " does not fit in 32 bits");
        }
        return Fault(FieldPath() + ": expected an integer, found a fraction");
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool key(string_t& k) override {
        if (skip_) return true;
        field_ = FieldOf(Top().at, k);
        if (field_ >= 0) Open(field_);
        return true;
    }

    bool start_object(std::size_t) override { return Container(false); }
    bool start_array(std::size_t) override { return Container(true); }
    bool end_object() override { return End(); }
    bool end_array() override { return End(); }

    // The first fault in the order the fields are checked, or empty.
    const std::string& Error() const { return stack_.front().fault; }

private:
    struct Frame {
        At at;
        int field = -1;          // the field of the parent object it stands under
        std::size_t index = 0;   // its position in the parent list
        std::size_t next = 0;    // a list: the position of the next element
        unsigned seen = 0;       // an object: the fields given
        std::string fault;       // a list or the document: the first fault found in it
        std::vector<std::pair<int, std::string>> faults;  // an object: the faults of its fields
    };

    Frame& Top() { return stack_.back(); }
    Level& level() { return out_.back(); }

    // A field given (again): its last value is the one that counts, faults and all.
    void Open(int field) {
        Frame& top = Top();
        top.seen |= 1u << field;
        if (!top.faults.empty()) std::erase_if(top.faults, [field](const auto& f) { return f.first == field; });
        if (top.at != At::level && top.at != At::packed) return;
        const Kind kind = KindOf(top.at, field);
        if (kind.list == At::items) level().listItem.clear();
        if (kind.list == At::steps) level().listHelp.clear();
        if (kind.list == At::levels) out_.clear();
    }

    // The object's field being read takes integers.
    bool IntField() {
        const At at = Top().at;
        if (IsList(at) || at == At::root || field_ < 0) return false;
        const Kind kind = KindOf(at, field_);
        return kind.list == At::root && !kind.index;
    }

    bool Int(int v) {
        const Frame& top = Top();
        const Kind kind = KindOf(top.at, field_);
        if (v < kind.lo || v > kind.hi) {
            return Fault(FieldPath() + ": " + std::to_string(v) + " is outside " + std::to_string(kind.lo) + ".." +
                         std::to_string(kind.hi));
        }
        switch (top.at) {
            case At::level: (field_ == 0 ? level().level : field_ == 1 ? level().row : level().column) = v; break;
            case At::item: level().listItem.back().id = v; break;
            case At::step: level().listHelp.back().dir = static_cast<Direction>(v); break;
            case At::index: {
                const bool item = stack_[stack_.size() - 2].at == At::item;
                Index& index = item ? level().listItem.back().index : level().listHelp.back().index;
                (field_ == 0 ? index.row : index.column) = v;
                break;
            }
            default: break;
        }
        return true;
    }

    // A value that is neither an object nor a list.
    bool Scalar(const char* type) {
        if (skip_) return true;
        return Unexpected(type);
    }

    // The value read is not what its place wants (known fields only; other keys are skipped).
    bool Unexpected(const char* type) {
        const Frame& top = Top();
        if (top.at == At::root) return Fault(std::string("document: expected an object, found ") + type);
        if (IsList(top.at)) {
            return Fault(JsonFields::At(Where(stack_.size() - 1), Top().next++) + ": expected an object, found " + type);
        }
        if (field_ < 0) return true;
        const Kind kind = KindOf(top.at, field_);
        const char* wanted = kind.list != At::root ? "an array" : kind.index ? "an object" : "an integer";
        return Fault(FieldPath() + ": expected " + wanted + ", found " + type);
    }

    bool Container(bool array) {
        if (skip_) {
            ++skip_;
            return true;
        }
        Frame& top = Top();
        At next = At::root;
        if (top.at == At::root) {
            if (!array) next = packed_ ? At::packed : NewLevel();
        } else if (IsList(top.at)) {
            if (!array) next = top.at == At::levels ? NewLevel() : ElementOf(top.at);
        } else if (field_ >= 0) {
            const Kind kind = KindOf(top.at, field_);
            if (array && kind.list != At::root) next = kind.list;
            if (!array && kind.index) next = At::index;
        }
        if (next == At::root) {
            skip_ = 1;
            return field_ < 0 && !IsList(top.at) && top.at != At::root ? true : Unexpected(array ? "array" : "object");
        }
        if (next == At::item) level().listItem.emplace_back();
        if (next == At::step) level().listHelp.emplace_back();
        Frame frame{next};
        if (IsList(top.at)) {
            frame.index = top.next++;
        } else {
            frame.field = field_;
        }
        stack_.push_back(std::move(frame));
        field_ = -1;
        return true;
    }

    At NewLevel() {
        out_.emplace_back();
        return At::level;
    }

    bool End() {
        if (skip_) {
            --skip_;
            return true;
        }
        Frame& done = Top();
        field_ = done.field;
        std::string fault = IsList(done.at) ? std::move(done.fault) : FirstFault(done, stack_.size() - 1);
        stack_.pop_back();
        if (!fault.empty()) Fault(std::move(fault));
        return true;
    }

    // The object's first missing or faulty field, in the order of its fields.
    std::string FirstFault(Frame& object, std::size_t depth) const {
        const Fields fields = FieldsOf(object.at);
        if (object.faults.empty() && (object.seen & Required(fields)) == Required(fields)) return {};
        for (int f = 0; f < fields.count; ++f) {
            if (fields.begin[f].required && !(object.seen & (1u << f))) {
                return JsonFields::Join(WhereOf(object, depth), fields.begin[f].key) + ": missing";
            }
            for (auto& [field, fault] : object.faults) {
                if (field == f) return std::move(fault);
            }
        }
        return {};
    }

    // Keeps the fault with the value it belongs to: the field of the object being read, the list,
    // or the document.
    bool Fault(std::string fault) {
        Frame& top = Top();
        if (IsList(top.at) || top.at == At::root) {
            if (top.fault.empty()) top.fault = std::move(fault);
        } else if (field_ >= 0) {
            top.faults.emplace_back(field_, std::move(fault));
        }
        return true;
    }

    std::string FieldPath() const {
        return JsonFields::Join(Where(stack_.size() - 1), FieldsOf(stack_.back().at).begin[field_].key);
    }

    // The path of stack_[depth], as JsonFields writes paths.
    std::string Where(std::size_t depth) const { return WhereOf(stack_[depth], depth); }
    std::string WhereOf(const Frame& frame, std::size_t depth) const {
        if (depth <= 1) return "";  // the document or its own object
        const Frame& parent = stack_[depth - 1];
        const std::string where = Where(depth - 1);
        if (IsList(parent.at)) return JsonFields::At(where, frame.index);
        return JsonFields::Join(where, FieldsOf(parent.at).begin[frame.field].key);
    }

    bool packed_;
    std::vector<Level>& out_;
    std::vector<Frame> stack_;
    int field_ = -1;  // the field of the object being read that the last key named; -1 for others
    int skip_ = 0;    // depth inside a value that is skipped
};

// Reads text whole; a text that is not JSON is described as JsonFields describes it for every reader.
std::string Run(const std::string& text, bool packed, std::vector<Level>& out, const std::string& name) {
    Handler handler(packed, out);
    // Strict mode without exceptions: a syntax error reaches parse_error and ends the read.
    if (!Json::sax_parse(text, &handler, nlohmann::detail::input_format_t::json, true, false)) {
        Json doc;
        std::string error;
        JsonFields::Parse(text, doc, error);
        return name + ": " + error;
    }
    return handler.Error().empty() ? "" : name + ": " + handler.Error();
}

}  // namespace

Result<Level> LevelReader::ReadLevel(const std::string& text, const std::string& name) {
    std::vector<Level> levels;
    std::string error = Run(text, false, levels, name);
    if (!error.empty()) return Result<Level>::Fail(std::move(error));
    return std::move(levels.front());
}

Result<std::vector<Level>> LevelReader::ReadPacked(const std::string& text, const std::string& name) {
    std::vector<Level> levels;
    std::string error = Run(text, true, levels, name);
    if (!error.empty()) return Result<std::vector<Level>>::Fail(std::move(error));
    return levels;
}

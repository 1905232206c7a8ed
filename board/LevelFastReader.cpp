/*
 * Turns JSON text into Level records in one pass of the nlohmann SAX parser. Handler is a small
 * state machine: at_ says which object or list is open, key_ holds the last key, and seen_
 * collects the fields met in the open object. An opening bracket pushes the outer state on a fixed
 * stack and a closing one pops it, objects first checking that their required fields came. A
 * callback that returns false stops the parse, which is how unexpected input turns into a false
 * result.
 */
#include "board/LevelFastReader.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "board/TileType.h"

namespace {

using Json = nlohmann::json;

// Where the reader stands inside the document.
enum class At : std::uint8_t {
    start, packed, packedList, level, itemList, item, itemIndex, stepList, step, stepIndex, done
};

// Fields seen in the object being read; all required ones must be there when it closes.
enum Seen : unsigned {
    // One bit per field, so Has can test several at once: kLevel | kRow | kColumn | kItems is 1 +
    // 2 + 4 + 8 = 15. kItems also marks the levels list of a packed document. kHelp serves just to
    // catch a second listHelp.
    kLevel = 1, kRow = 2, kColumn = 4, kItems = 8, kId = 16, kIndex = 32, kDir = 64, kIdxRow = 128, kIdxCol = 256, kHelp = 512
};

class Handler : public nlohmann::json_sax<Json> {
public:
    Handler(bool packed, std::vector<Level>& out) : packed_(packed), out_(out) {}

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool string(string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool number_integer(number_integer_t v) override {
        // The parser hands negative whole numbers here and the others to number_unsigned. Both
        // compare with the int range before the cast, so 2147483648 is refused rather than
        // wrapped.
        return v >= INT_MIN && v <= INT_MAX && Int(static_cast<int>(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        return v <= static_cast<number_unsigned_t>(INT_MAX) && Int(static_cast<int>(v));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool key(string_t& k) override {
        key_ = k;
        return true;
    }

    bool start_object(std::size_t) override {
        switch (at_) {
            // NewLevel runs before Enter, as its argument, so the record exists when its fields
            // arrive and level() means the last one in out_.
            case At::start: return Enter(packed_ ? At::packed : NewLevel());
            case At::packedList: return Enter(NewLevel());
            case At::itemList: level().listItem.emplace_back(); return Enter(At::item);
            case At::stepList: level().listHelp.emplace_back(); return Enter(At::step);
            // Mark, not Once: a second index in the same item overwrites the first. It must bring
            // both row and column itself, because Enter clears seen_.
            case At::item: return key_ == "index" && Mark(kIndex) && Enter(At::itemIndex);
            case At::step: return key_ == "index" && Mark(kIndex) && Enter(At::stepIndex);
            default: return false;
        }
    }

    bool end_object() override {
        switch (at_) {
            case At::packed: return Has(kItems) && LeaveRoot();
            case At::level:
                // kHelp is not asked for, since a level may lack a listHelp. In packed mode the
                // level returns to its list; otherwise it is the root and ends the document.
                return Has(kLevel | kRow | kColumn | kItems) && (packed_ ? Leave(At::packedList) : LeaveRoot());
            case At::item: return Has(kId | kIndex) && Leave(At::itemList);
            case At::step: return Has(kDir | kIndex) && Leave(At::stepList);
            case At::itemIndex: return Has(kIdxRow | kIdxCol) && Leave(At::item);
            case At::stepIndex: return Has(kIdxRow | kIdxCol) && Leave(At::step);
            default: return false;
        }
    }

    bool start_array(std::size_t) override {
        // A repeated list key would append where the tree reader replaces: leave that to it.
        if (at_ == At::packed && key_ == "levels") return Once(kItems) && Enter(At::packedList);
        if (at_ != At::level) return false;
        if (key_ == "listItem") return Once(kItems) && Enter(At::itemList);
        if (key_ == "listHelp") return Once(kHelp) && Enter(At::stepList);
        return false;
    }

    bool end_array() override {
        if (at_ == At::packedList) return Leave(At::packed);
        return (at_ == At::itemList || at_ == At::stepList) && Leave(At::level);
    }

    bool Finished() const { return at_ == At::done; }

private:
    struct Frame {
        At at;
        unsigned seen;
    };

    Level& level() { return out_.back(); }

    At NewLevel() {
        out_.emplace_back();
        return At::level;
    }
    // Saves the outer state and starts the inner one with no fields seen. The deepest path, from
    // start through packed, packedList, level, itemList and item to itemIndex, takes six of the
    // eight frames.
    bool Enter(At next) {
        if (depth_ == kMaxDepth) return false;
        stack_[depth_++] = {at_, seen_};
        at_ = next;
        seen_ = 0;
        return true;
    }
    // Lowers depth_ without a check: the states that lead here are reached through Enter, so there
    // is a frame to pop.
    bool Leave(At expected) {
        const Frame f = stack_[--depth_];
        at_ = f.at;
        seen_ = f.seen;
        return at_ == expected;
    }
    bool LeaveRoot() {
        if (!Leave(At::start)) return false;
        at_ = At::done;
        return true;
    }
    bool Once(unsigned bit) { return !Has(bit) && Mark(bit); }
    // Returns true so that it can stand inside a chain of && conditions.
    bool Mark(unsigned bit) {
        seen_ |= bit;
        return true;
    }
    bool Has(unsigned bits) const { return (seen_ & bits) == bits; }

    bool Int(int v) {
        switch (at_) {
            case At::level: return LevelField(v);
            case At::item:
                // The comma expression yields true whatever was stored; without it an id of 0
                // would count as a refusal.
                return key_ == "id" && v >= 0 && v < kTileTypeCount && Mark(kId) && (level().listItem.back().id = v, true);
            case At::step:
                return key_ == "dir" && v >= 0 && v <= 3 && Mark(kDir) &&
                       (level().listHelp.back().dir = static_cast<Direction>(v), true);
            case At::itemIndex: return IndexField(level().listItem.back().index, v);
            case At::stepIndex: return IndexField(level().listHelp.back().index, v);
            default: return false;
        }
    }
    bool LevelField(int v) {
        const bool side = v >= kMinBoardSide && v <= kMaxBoardSide;
        if (key_ == "level") return Mark(kLevel) && (level().level = v, true);
        if (key_ == "row") return side && Mark(kRow) && (level().row = v, true);
        if (key_ == "column") return side && Mark(kColumn) && (level().column = v, true);
        return false;
    }
    bool IndexField(Index& index, int v) {
        if (key_ == "row") return Mark(kIdxRow) && (index.row = v, true);
        if (key_ == "column") return Mark(kIdxCol) && (index.column = v, true);
        return false;
    }

    static constexpr int kMaxDepth = 8;
    bool packed_;
    std::vector<Level>& out_;
    At at_ = At::start;
    unsigned seen_ = 0;
    std::string key_;
    Frame stack_[kMaxDepth]{};
    int depth_ = 0;
};

bool Run(const std::string& text, bool packed, std::vector<Level>& out) {
    Handler handler(packed, out);
    // Strict mode without exceptions: a syntax error reaches parse_error and ends the read.
    return Json::sax_parse(text, &handler, nlohmann::detail::input_format_t::json, true, false) &&
           handler.Finished();
}

}  // namespace

bool LevelFastReader::ReadLevel(const std::string& text, Level& out) {
    // The local list keeps out untouched when the read fails.
    std::vector<Level> levels;
    if (!Run(text, false, levels) || levels.size() != 1) return false;
    out = std::move(levels.front());
    return true;
}

bool LevelFastReader::ReadPacked(const std::string& text, std::vector<Level>& out) {
    // After a false result out may still hold the levels read before the stop, so use it only
    // after true. An empty levels list succeeds with no records.
    out.clear();
    return Run(text, true, out);
}

/*
 * Converts a Level to and from JSON, as text or as a file. Reading tries LevelFastReader first and
 * builds a document tree only when that gives up. The tree readers go down from the level to its
 * lists, items and steps, handing along the path of the value at hand for use in error messages.
 * The first failure ends the chain, and FromJson puts the document's name in front of it. Writing
 * runs from ToJson through Write to TextFile.
 */
#include "board/LevelJson.h"

#include <climits>

#include "board/JsonFields.h"
#include "board/LevelFastReader.h"
#include "board/TextFile.h"
#include "board/TileType.h"

namespace {

using Json = nlohmann::json;

// The pointer from Member is tested before it is followed. Row and column may take the full int
// range; they are not compared with the board's size here.
bool ReadIndex(const Json& owner, const std::string& where, Index& index, std::string& error) {
    const Json* value = JsonFields::Member(owner, "index", where, error);
    const std::string path = JsonFields::Join(where, "index");
    return value && JsonFields::Object(*value, path, error) &&
           JsonFields::Int(*value, "row", path, INT_MIN, INT_MAX, index.row, error) &&
           JsonFields::Int(*value, "column", path, INT_MIN, INT_MAX, index.column, error);
}

bool ReadItem(const Json& value, const std::string& where, ItemIfo& item, std::string& error) {
    return JsonFields::Object(value, where, error) &&
           JsonFields::Int(value, "id", where, 0, kTileTypeCount - 1, item.id, error) &&
           ReadIndex(value, where, item.index, error);
}

bool ReadStep(const Json& value, const std::string& where, IndexHelp& step, std::string& error) {
    // Read as a plain int and cast only after the 0 to 3 check has passed, so no other number
    // becomes a Direction.
    int dir = 0;
    if (!JsonFields::Object(value, where, error) || !ReadIndex(value, where, step.index, error) ||
        !JsonFields::Int(value, "dir", where, 0, 3, dir, error)) {
        return false;
    }
    step.dir = static_cast<Direction>(dir);
    return true;
}

template <class T, class ReadOne>
bool ReadList(const Json& list, const std::string& where, std::vector<T>& out, std::string& error,
              ReadOne readOne) {
    if (!JsonFields::Array(list, where, error)) return false;
    // Gives every element its slot up front, to be filled in place and in order. A failure leaves
    // the list partly filled; FromJson then drops the whole level.
    out.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!readOne(list[i], JsonFields::At(where, i), out[i], error)) return false;
    }
    return true;
}

bool ReadLevel(const Json& value, const std::string& where, Level& level, std::string& error) {
    if (!JsonFields::Object(value, where, error) ||
        !JsonFields::Int(value, "level", where, INT_MIN, INT_MAX, level.level, error) ||
        !JsonFields::Int(value, "row", where, kMinBoardSide, kMaxBoardSide, level.row, error) ||
        !JsonFields::Int(value, "column", where, kMinBoardSide, kMaxBoardSide, level.column, error)) {
        return false;
    }
    const Json* items = JsonFields::Member(value, "listItem", where, error);
    if (!items || !ReadList(*items, JsonFields::Join(where, "listItem"), level.listItem, error, ReadItem)) {
        return false;
    }
    // No listHelp is a level without a stored solution.
    const auto help = value.find("listHelp");
    return help == value.end() ||
           ReadList(*help, JsonFields::Join(where, "listHelp"), level.listHelp, error, ReadStep);
}

}  // namespace

Result<Level> LevelJson::FromJson(const Json& value, const std::string& name, const std::string& where) {
    Level level;
    std::string error;
    if (!ReadLevel(value, where, level, error)) return Result<Level>::Fail(name + ": " + error);
    return level;
}

Result<Level> LevelJson::Read(const std::string& text, const std::string& name) {
    Level fast;
    // When the fast reader gives up, its result is ignored: the text is parsed afresh and FromJson
    // starts from a new Level.
    if (LevelFastReader::ReadLevel(text, fast)) return fast;
    Json doc;
    std::string error;
    if (!JsonFields::Parse(text, doc, error)) return Result<Level>::Fail(name + ": " + error);
    return FromJson(doc, name, "");
}

Result<Level> LevelJson::ReadFile(const std::string& path) {
    auto text = TextFile::Read(path);
    if (!text) return Result<Level>::Fail(text.Error());
    // The path doubles as the document name in error messages.
    return Read(text.Value(), path);
}

// ordered_json keeps the keys in the order written here; plain json would sort them and put column
// first.
nlohmann::ordered_json LevelJson::ToJson(const Level& level) {
    using OJson = nlohmann::ordered_json;
    auto index = [](const Index& i) { return OJson{{"row", i.row}, {"column", i.column}}; };
    // Starting from array() makes an empty list come out as [] instead of null.
    OJson items = OJson::array();
    for (const ItemIfo& item : level.listItem) items.push_back(OJson{{"id", item.id}, {"index", index(item.index)}});
    OJson steps = OJson::array();
    for (const IndexHelp& step : level.listHelp) {
        steps.push_back(OJson{{"index", index(step.index)}, {"dir", static_cast<int>(step.dir)}});
    }
    return OJson{{"level", level.level}, {"row", level.row}, {"column", level.column},
                 {"listItem", std::move(items)}, {"listHelp", std::move(steps)}};
}

// A negative indent gives the compact form on a single line.
std::string LevelJson::Write(const Level& level, int indent) { return ToJson(level).dump(indent); }

Status LevelJson::WriteFile(const Level& level, const std::string& path, int indent) {
    // The closing newline belongs to the file; the text from Write has none.
    return TextFile::Write(path, Write(level, indent) + "\n");
}

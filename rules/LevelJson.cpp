/*
 * Reads a level record through LevelReader and writes it back as JSON text. ToJson alone decides
 * the record's shape; Write dumps it and WriteFile adds the final newline.
 */
#include "rules/LevelJson.h"

#include "rules/LevelReader.h"
#include "rules/TextFile.h"

Result<Level> LevelJson::Read(const std::string& text, const std::string& name) {
    return LevelReader::ReadLevel(text, name);
}

Result<Level> LevelJson::ReadFile(const std::string& path) {
    auto text = TextFile::Read(path);
    if (!text) return Result<Level>::Fail(text.Error());
    return Read(text.Value(), path);
}

nlohmann::ordered_json LevelJson::ToJson(const Level& level) {
    using OJson = nlohmann::ordered_json;
    auto index = [](const Index& i) { return OJson{{"row", i.row}, {"column", i.column}}; };
    OJson items = OJson::array();
    for (const ItemIfo& item : level.listItem) items.push_back(OJson{{"id", item.id}, {"index", index(item.index)}});
    OJson steps = OJson::array();
    for (const IndexHelp& step : level.listHelp) {
        // The direction is written as its number, so Direction::right becomes "dir": 2, within the
        // 0 to 3 that LevelReader accepts.
        steps.push_back(OJson{{"index", index(step.index)}, {"dir", static_cast<int>(step.dir)}});
    }
    // `listHelp` is written even when empty, as [], though the reader also accepts a record
    // without it.
    return OJson{{"level", level.level}, {"row", level.row}, {"column", level.column},
                 {"listItem", std::move(items)}, {"listHelp", std::move(steps)}};
}

std::string LevelJson::Write(const Level& level, int indent) { return ToJson(level).dump(indent); }

Status LevelJson::WriteFile(const Level& level, const std::string& path, int indent) {
    return TextFile::Write(path, Write(level, indent) + "\n");
}

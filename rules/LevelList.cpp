/*
 * Loads the level list from the packed file or the single level files, and writes the packed form.
 * Load tries LoadPacked first and turns to LoadFiles only when that fails, keeping the packed
 * list's error as the reason. Both ways fail as a whole, so a table never comes back with levels
 * left out after a fault.
 */
#include "rules/LevelList.h"

#include <filesystem>

#include "rules/LevelJson.h"
#include "rules/LevelReader.h"
#include "rules/TextFile.h"

std::string LevelList::LevelFilePath(const std::string& resourcesDir, int n) {
    return resourcesDir + "/" + kPackFolder + "/Level_" + std::to_string(n) + ".json";
}

int LevelList::CountLevelFiles(const std::string& resourcesDir) {
    // With an error code the file test returns false instead of throwing, which ends the count.
    // Files 1, 2 and 4 give 2.
    std::error_code ec;
    int n = 0;
    while (std::filesystem::is_regular_file(LevelFilePath(resourcesDir, n + 1), ec)) ++n;
    return n;
}

Result<DataScriptTable> LevelList::LoadFiles(const std::string& resourcesDir, int count) {
    DataScriptTable table;
    table.levels.reserve(count);
    for (int n = 1; n <= count; ++n) {
        auto level = LevelJson::ReadFile(LevelFilePath(resourcesDir, n));
        // Skipping a bad file would shift the later levels, as file n must land at index n - 1.
        if (!level) return Result<DataScriptTable>::Fail(level.Error());
        table.levels.push_back(std::move(level).Value());
    }
    return table;
}

Result<DataScriptTable> LevelList::ReadPacked(const std::string& text, const std::string& name) {
    auto levels = LevelReader::ReadPacked(text, name);
    if (!levels) return Result<DataScriptTable>::Fail(levels.Error());
    return DataScriptTable{std::move(levels).Value()};
}

Result<DataScriptTable> LevelList::LoadPacked(const std::string& resourcesDir) {
    const std::string path = resourcesDir + "/" + kPackedPath;
    auto text = TextFile::Read(path);
    if (!text) return Result<DataScriptTable>::Fail(text.Error());
    return ReadPacked(text.Value(), path);
}

Result<LevelList::Loaded> LevelList::Load(const std::string& resourcesDir, int count) {
    auto packed = LoadPacked(resourcesDir);
    // An empty reason tells the caller that the packed list was used.
    if (packed) return Loaded{std::move(packed).Value(), ""};
    auto files = LoadFiles(resourcesDir, count);
    // Both errors are joined, since either source alone would have been enough.
    if (!files) return Result<Loaded>::Fail(packed.Error() + "; and the level files: " + files.Error());
    return Loaded{std::move(files).Value(), packed.Error()};
}

std::string LevelList::WritePacked(const DataScriptTable& table) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Level& level : table.levels) list.push_back(LevelJson::ToJson(level));
    // One record a line: small enough to load fast, still readable in a diff.
    std::string text = "{\"levels\": [\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += list[i].dump();
        // JSON allows no comma after the last record, so that one gets only the line break.
        text += i + 1 < list.size() ? ",\n" : "\n";
    }
    return text + "]}\n";
}

Status LevelList::SavePacked(const DataScriptTable& table, const std::string& resourcesDir) {
    return TextFile::Write(resourcesDir + "/" + kPackedPath, WritePacked(table));
}

// The map tool's files: the level record it saves, the level files it reads, the rebuilt list.
#include <cstdio>
#include <filesystem>
#include <limits>

#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "rules/TextFile.h"
#include "editor/EditorText.h"
#include "editor/ToolMap.h"
#include "editor/ToolMapReport.h"
#include "engine/Log.h"

namespace {

// The value of an input that IsNumber accepts and that is a whole 32-bit number, or nullopt after
// the input's own message (or ours, for numbers that are not whole or too large).
std::optional<int> ReadNumber(const engine::TextInput& input, const std::string& notNumber, const char* what) {
    // Checks in two stages so that each failure has its own message: "2.5" counts as a number but
    // is not whole. The text is not trimmed here, unlike in ReadSizeInput.
    const std::string& text = input.GetText();
    if (!EditorText::IsNumber(text)) {
        engine::Log::Warning(notNumber);
        return std::nullopt;
    }
    std::optional<int> value = EditorText::WholeNumber(text);
    if (!value)
        engine::Log::Warning(std::string(what) + " \"" + text + "\" is not a whole number that fits 32 bits");
    return value;
}

}  // namespace

// Lists the non-empty cells row by row, then one step per slot. With three slots and the second
// removed, listHelp still has three entries, the middle one blank, so later steps keep their
// position. Callers must pass the size that matches grids, as the method does not compare them.
Level ToolMap::GridLevel(int level, int rows, int columns) const {
    Level record;
    record.level = level;
    record.row = rows;
    record.column = columns;
    record.listItem.reserve(numberItem);
    for (const auto& line : grids)
        for (const Grid* cell : line)
            if (cell->id != 0) record.listItem.push_back({cell->id, Index(cell->row, cell->column)});
    for (const auto& slot : listItemHelp) {
        if (slot.Alive()) {
            record.listHelp.emplace_back(slot->index, slot->Dir());
        } else {
            record.listHelp.emplace_back();  // a removed row stays as the blank step
        }
    }
    return record;
}

// Returns the level as JSON, or an empty string as soon as an input fails, which Save takes as the
// sign of failure. _level changes once the level text is read, even when a size is then refused,
// and CountLevel goes on from it.
std::string ToolMap::AddLevel() {
    std::optional<int> level = ReadNumber(*txtLevel, "Level not is type Number", "Level");
    if (!level) return "";
    _level = *level;
    std::optional<int> rows = ReadNumber(*txtRowInput, "row input not is type Number", "row input");
    if (!rows) return "";
    std::optional<int> columns = ReadNumber(*txtColumnInput, "column not is type Number", "column");
    if (!columns) return "";
    // A record whose size disagrees with its cells would place cells off its own board.
    if (*rows != row || *columns != column) {
        engine::Log::Warning("size " + std::to_string(*rows) + " x " + std::to_string(*columns) +
                             " differs from the grid made, " + std::to_string(row) + " x " + std::to_string(column) +
                             ": press CreateMap first");
        return "";
    }
    return LevelJson::Write(GridLevel(*level, *rows, *columns));
}

void ToolMap::Save() {
    ToolMapReport report(txtStatus, "Save");
    const std::string json = AddLevel();
    if (json.empty()) {
        engine::Log::Warning("Data level error!");
        return;
    }
    // Relies on AddLevel having just set _level. This looks the file up by number through
    // LevelList; WriteDataToFile checks again with the typed text and packs, which may build
    // another path.
    if (CheckFileExits(_level)) {
        engine::Log::Warning("file exited");
        return;
    }
    WriteDataToFile(txtLevel->GetText(), json);
}

std::string ToolMap::LevelFilePath(const std::string& name) const {
    return ResourcesDir() + "/Files/" + packs + "/Level_" + name + ".json";
}

bool ToolMap::WriteDataToFile(const std::string& name, const std::string& jsonString) {
    // Only a level number and a plain folder name may become part of the path.
    if (!EditorText::WholeNumber(name)) {
        engine::Log::Error("level text \"" + name + "\" cannot name a level file: nothing written");
        return false;
    }
    if (!EditorText::IsPlainFolderName(packs)) {
        engine::Log::Error("pack folder \"" + packs + "\" is not a plain folder name: nothing written");
        return false;
    }
    const std::filesystem::path path = LevelFilePath(name);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        engine::Log::Warning("file exited");
        return false;
    }
    // A folder that exists already is no error here, and the call clears ec on success, so the
    // test below sees only its own failure.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        engine::Log::Error(path.parent_path().string() + ": cannot create the pack folder (" + ec.message() + ")");
        return false;
    }
    if (Status written = TextFile::WriteNew(path.string(), jsonString); !written) {
        engine::Log::Error("cannot write the level file: " + written.Error());
        return false;
    }
    engine::Log::Info("---------------------------Success-------------------------Level_" + name);
    return true;
}

// The error_code overload does not throw; a lookup that fails counts as no file.
bool ToolMap::CheckFileExits(int map) const {
    std::error_code ec;
    return std::filesystem::exists(LevelList::LevelFilePath(ResourcesDir(), map), ec);
}

// Drops the reason for a failed read; ConvertJsonToObject reports the path instead.
std::optional<std::string> ToolMap::GetJsonLevel(int level) const {
    auto text = TextFile::Read(LevelList::LevelFilePath(ResourcesDir(), level));
    if (!text) return std::nullopt;
    return std::move(text).Value();
}

// Counts from _level, not from the text in the field: after saving level 7 the field becomes 8,
// and before any level was read it becomes 1. The largest int is refused because adding one would
// overflow.
void ToolMap::CountLevel() {
    if (_level == std::numeric_limits<int>::max()) {
        engine::Log::Warning("level " + std::to_string(_level) + " has no next number");
        return;
    }
    ++_level;
    txtLevel->SetText(std::to_string(_level));
}

void ToolMap::ConvertJsonToObject() {
    ToolMapReport report(txtStatus, "Rebuild");
    // Levels are gathered in a local table, so one missing or invalid file among 1 to numberLevel
    // returns with dataLevels untouched. Level n ends up at index n - 1.
    DataScriptTable table;
    for (int n = 1; n <= numberLevel; ++n) {
        const std::string path = LevelList::LevelFilePath(ResourcesDir(), n);
        std::optional<std::string> text = GetJsonLevel(n);
        if (!text) {
            engine::Log::Error(path + ": missing or unreadable; the level list is not rebuilt");
            return;
        }
        auto level = LevelJson::Read(*text, path);
        if (!level) {
            engine::Log::Error(level.Error() + "; the level list is not rebuilt");
            return;
        }
        table.levels.push_back(std::move(level).Value());
    }
    dataLevels = std::move(table);
    dataLevels.saveData();
    if (Status saved = LevelList::SavePacked(dataLevels, ResourcesDir()); !saved) {
        engine::Log::Error(saved.Error());
        return;
    }
    engine::Log::Info("level list rebuilt: " + std::to_string(dataLevels.levels.size()) + " levels written to " +
                      ResourcesDir() + "/" + LevelList::kPackedPath);
}

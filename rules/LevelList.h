#pragma once
#include <string>

#include "rules/DataScriptTable.h"
#include "rules/Result.h"

// Where the level list comes from. The level files Files/Pack1/Level_N.json (N = 1..count) are the
// authors' source; Files/levels.json is the packed list, {"levels": [record, ...]} in playing order,
// rebuilt from the files by `frostline-levels pack`. The game reads the packed list (one file, one
// parse) and falls back to the files when it is missing or damaged.
class LevelList {
public:
    static constexpr const char* kPackedPath = "Files/levels.json";
    static constexpr const char* kPackFolder = "Files/Pack1";

    struct Loaded {
        DataScriptTable table;
        std::string fallbackReason;  // why the packed list was not used; empty when it was
    };

    // The path of file n (1-based) under resourcesDir.
    static std::string LevelFilePath(const std::string& resourcesDir, int n);
    // How many files Level_1, Level_2 ... exist without a gap.
    static int CountLevelFiles(const std::string& resourcesDir);

    static Result<DataScriptTable> LoadFiles(const std::string& resourcesDir, int count);
    static Result<DataScriptTable> LoadPacked(const std::string& resourcesDir);
    static Result<DataScriptTable> ReadPacked(const std::string& text, const std::string& name);
    static Result<Loaded> Load(const std::string& resourcesDir, int count = kLevelCount);

    static std::string WritePacked(const DataScriptTable& table);
    static Status SavePacked(const DataScriptTable& table, const std::string& resourcesDir);
};

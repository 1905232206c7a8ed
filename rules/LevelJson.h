#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "rules/Level.h"
#include "rules/Result.h"

// The text form of a level record: one JSON object, keys in declaration order, integers only.
class LevelJson {
public:
    // `name` (usually the file's path) starts every error message.
    static Result<Level> Read(const std::string& text, const std::string& name);
    static Result<Level> ReadFile(const std::string& path);

    static nlohmann::ordered_json ToJson(const Level& level);
    // indent < 0 writes one line.
    static std::string Write(const Level& level, int indent = -1);
    static Status WriteFile(const Level& level, const std::string& path, int indent = 2);
};

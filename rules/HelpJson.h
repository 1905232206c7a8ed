/*
 * Declares the reader and writer of the help texts; a read returns either the full list or an
 * error message.
 */
#pragma once
#include <string>

#include "rules/DataHelpGame.h"
#include "rules/Result.h"

// The help texts: {"levelHelp": [{"level": 0, "textHelp": "..."}, ...]}, in Resources/Files/help.json.
class HelpJson {
public:
    static constexpr const char* kPath = "Files/help.json";

    // `name` starts the error message; ReadFile passes its path.
    static Result<DataHelpGame> Read(const std::string& text, const std::string& name);
    static Result<DataHelpGame> ReadFile(const std::string& path);
    static std::string Write(const DataHelpGame& help);
    static Status WriteFile(const DataHelpGame& help, const std::string& path);
};

#pragma once
// The map tool's settings from Resources/editor.json, {"packs": "Pack1", "numberLevel": 383}.
// A missing file keeps the defaults; a bad one (not JSON, an unknown or mistyped field, a pack
// folder that is not a plain folder name, a count out of range) is refused whole.
#include <string>

#include "rules/DataScriptTable.h"

struct EditorConfigLoad;

struct EditorConfig {
    std::string packs = "Pack1";     // folder under Resources/Files/ that saves go into
    int numberLevel = kLevelCount;   // how many level files the rebuild reads

    static constexpr const char* FileName = "editor.json";

    static EditorConfigLoad Parse(const std::string& text, const std::string& fileName);
    // The file's settings, or the defaults with the reason in error.
    static EditorConfigLoad Load(const std::string& path);
};

struct EditorConfigLoad {
    EditorConfig config;
    std::string error;  // names the file and the fault; empty when the file was good or absent
};

/*
 * Reads the editor's settings from JSON, checking each field before it replaces a default. Load
 * deals with the file and hands its text to Parse. A refusal carries a default config beside its
 * message, so the caller has usable settings either way.
 */
#include "editor/EditorConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "rules/JsonFields.h"
#include "rules/TextFile.h"
#include "editor/EditorText.h"

namespace {

// Hands back a fresh config, so fields accepted before the fault are dropped too.
EditorConfigLoad Refuse(const std::string& fileName, const std::string& fault) {
    return {EditorConfig{}, fileName + ": " + fault + "; the editor uses its defaults"};
}

}  // namespace

EditorConfigLoad EditorConfig::Parse(const std::string& text, const std::string& fileName) {
    nlohmann::json doc;
    std::string fault;
    if (!JsonFields::Parse(text, doc, fault)) return Refuse(fileName, fault);
    if (!doc.is_object()) return Refuse(fileName, "not a JSON object");
    EditorConfig config;
    for (const auto& [key, value] : doc.items()) {
        if (key == "packs") {
            // The type test must come first, because get throws on a value of another type.
            if (!value.is_string() || !EditorText::IsPlainFolderName(value.get<std::string>()))
                return Refuse(fileName, "\"packs\" must be a plain folder name (letters, digits, _ - .)");
            config.packs = value.get<std::string>();
        } else if (key == "numberLevel") {
            // Compared as long long before it is cut to int: 4294967297 could otherwise wrap to 1
            // and pass. 2.0 counts as a float and is refused.
            if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > kLevelCount)
                return Refuse(fileName, "\"numberLevel\" must be a whole number from 1 to " + std::to_string(kLevelCount));
            config.numberLevel = value.get<int>();
        } else {
            return Refuse(fileName, "unknown field \"" + key + "\"");
        }
    }
    return {config, ""};
}

EditorConfigLoad EditorConfig::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    auto text = TextFile::Read(path);
    if (!text) return {EditorConfig{}, text.Error() + "; the editor uses its defaults"};
    return Parse(text.Value(), path);
}

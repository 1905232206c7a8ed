/*
 * Converts the help texts between JSON text and DataHelpGame. Read parses the text, then
 * ReadEntries checks and copies the entries and stops at the first fault, so the caller gets the
 * whole list or an error, not a part of it. ReadFile and WriteFile only add file access around
 * Read and Write.
 */
#include "rules/HelpJson.h"

#include <climits>
#include <set>

#include "rules/JsonFields.h"
#include "rules/TextFile.h"

namespace {

using Json = nlohmann::json;

bool ReadEntries(const Json& doc, DataHelpGame& help, std::string& error) {
    if (!JsonFields::Object(doc, "", error)) return false;
    const Json* list = JsonFields::Member(doc, "levelHelp", "", error);
    if (!list || !JsonFields::Array(*list, "levelHelp", error)) return false;
    std::set<int> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = JsonFields::At("levelHelp", i);
        InfoHelp info;
        // The chain stops at the first failing check, so `error` describes that one.
        if (!JsonFields::Object((*list)[i], where, error) ||
            !JsonFields::Int((*list)[i], "level", where, 0, INT_MAX, info.level, error) ||
            !JsonFields::String((*list)[i], "textHelp", where, info.textHelp, error)) {
            return false;
        }
        // The hub keys its lookup by level index; a second text would silently hide the first.
        if (!seen.insert(info.level).second) {
            // If the entry at position 2 repeats level 4, the message reads "levelHelp[2].level:
            // level 4 already has a help text".
            error = where + ".level: level " + std::to_string(info.level) + " already has a help text";
            return false;
        }
        help.levelHelp.push_back(std::move(info));
    }
    return true;
}

}  // namespace

Result<DataHelpGame> HelpJson::Read(const std::string& text, const std::string& name) {
    Json doc;
    std::string error;
    DataHelpGame help;
    // ReadEntries runs only on a document that parsed.
    if (!JsonFields::Parse(text, doc, error) || !ReadEntries(doc, help, error)) {
        return Result<DataHelpGame>::Fail(name + ": " + error);
    }
    return help;
}

Result<DataHelpGame> HelpJson::ReadFile(const std::string& path) {
    auto text = TextFile::Read(path);
    if (!text) return Result<DataHelpGame>::Fail(text.Error());
    return Read(text.Value(), path);
}

std::string HelpJson::Write(const DataHelpGame& help) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const InfoHelp& info : help.levelHelp) {
        list.push_back({{"level", info.level}, {"textHelp", info.textHelp}});
    }
    // The ordered form keeps keys as inserted, so `level` stays ahead of `textHelp`.
    return nlohmann::ordered_json{{"levelHelp", std::move(list)}}.dump(2);
}

Status HelpJson::WriteFile(const DataHelpGame& help, const std::string& path) {
    return TextFile::Write(path, Write(help) + "\n");
}

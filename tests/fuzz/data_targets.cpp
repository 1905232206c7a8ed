// The help texts and the game's configuration.
#include <regex>

#include <nlohmann/json.hpp>

#include "rules/HelpJson.h"
#include "engine/JsonText.h"
#include "settings/GameConfig.h"
#include "tests/fuzz/fuzz_check.h"

namespace fuzz {
namespace {

using Json = nlohmann::json;

const std::string kHelpFile = "Files/help.json";
const std::string kConfigFile = "Resources/config.json";

// The whole path has to match, and a field needs an index before it: "levelHelp[3].textHelp"
// passes, "levelHelp.level" does not.
bool IsHelpPath(const std::string& path) {
    static const std::regex pattern(R"(document|levelHelp(\[\d+\](\.(level|textHelp))?)?)");
    return std::regex_match(path, pattern);
}

// The parser returns its error text, so an empty string means success.
bool Parses(const std::string& text, Json& doc) { return engine::JsonText::Parse(text, doc).empty(); }

// The value a config field took, in the form the file gives it.
Json FieldOf(const GameConfig& c, const std::string& name) {
    // A config field missing from this list comes back as null, so Config would report an accepted
    // file that gives it a non-null value. Add new settings here too.
    const std::pair<const char*, Json> fields[] = {
        {"storeAppBase", c.storeAppBase},
        {"storeDeveloperBase", c.storeDeveloperBase},
        {"packageName", c.packageName},
        {"nameDeveloper", c.nameDeveloper},
        {"linkShare", c.linkShare},
        {"coin", c.coin},
        {"timeFullScene", c.timeFullScene},
        {"adAppId", c.adAppId},
        {"bannerUnitId", c.bannerUnitId},
        {"interstitialUnitId", c.interstitialUnitId},
        {"rewardedUnitId", c.rewardedUnitId},
        {"testDeviceId", c.testDeviceId},
        {"adLoadFailureRate", c.adLoadFailureRate},
        {"adLoadDelay", c.adLoadDelay},
    };
    for (const auto& [field, value] : fields)
        if (name == field) return value;
    return nullptr;
}

}  // namespace

// Checks a refusal for its wording, and an accepted text by a round trip: written out, it must
// match the input's known fields, then read back to the same entries.
void HelpTexts(const std::string& input) {
    const Result<DataHelpGame> read = HelpJson::Read(input, kHelpFile);
    Json doc;
    const bool json = Parses(input, doc);
    if (!read) {
        FUZZ_EXPECT(NamesFileAndFault(read.Error(), kHelpFile, json, IsHelpPath),
                    "an unhelpful error: " + read.Error());
        return;
    }
    FUZZ_EXPECT(json, "a text that is not JSON was read as help texts");
    // Built from the input itself, not from what the reader returned, so a misread value shows up.
    // Other keys are left out, and an input carrying them can still pass.
    Json known = Json::array();
    for (const Json& entry : doc.at("levelHelp"))
        known.push_back({{"level", entry.at("level")}, {"textHelp", entry.at("textHelp")}});
    const std::string written = HelpJson::Write(read.Value());
    Json back;
    const Json expected = {{"levelHelp", known}};
    FUZZ_EXPECT(Parses(written, back) && back == expected, "written back differently: " + written);
    const Result<DataHelpGame> again = HelpJson::Read(written, kHelpFile);
    // The equal sizes checked here keep the indexing in the loop below within both lists.
    FUZZ_EXPECT(again && again.Value().levelHelp.size() == read.Value().levelHelp.size(),
                "what was written does not read back");
    for (std::size_t i = 0; i < again.Value().levelHelp.size(); ++i) {
        FUZZ_EXPECT(again.Value().levelHelp[i].level == read.Value().levelHelp[i].level &&
                        again.Value().levelHelp[i].textHelp == read.Value().levelHelp[i].textHelp,
                    "entry " + std::to_string(i) + " changed on the way back");
    }
}

// An accepted file sets every field it names to exactly its value; a refused one leaves every
// default and names the file and the field.
void Config(const std::string& input) {
    const GameConfigLoad load = GameConfig::Parse(input, kConfigFile);
    Json doc;
    const bool json = Parses(input, doc);
    if (!load.Ok()) {
        FUZZ_EXPECT(load.config == GameConfig(), "a refused file changed a setting");
        FUZZ_EXPECT(load.error.starts_with(kConfigFile + ": "), "the error does not name the file: " + load.error);
        // Fields can be looked for only when the text parsed to an object. One of them in the
        // error is enough, but an empty object has none, so refusing "{}" fails this check.
        if (json && doc.is_object()) {
            bool named = false;
            // The quotes are part of the search, so "coin" is not found inside "coins".
            for (const auto& [name, value] : doc.items())
                named = named || load.error.find('"' + name + '"') != std::string::npos;
            FUZZ_EXPECT(named, "the error names none of the file's fields: " + load.error);
        }
        return;
    }
    FUZZ_EXPECT(json && doc.is_object(), "a text that is not a JSON object was accepted");
    for (const auto& [name, value] : doc.items()) {
        const Json taken = FieldOf(load.config, name);
        // JSON fractions are held as doubles. Rounding to float first turns 0.1 into about
        // 0.10000000149, the value a float setting gives back; compared directly the two would
        // differ.
        const bool same = value.is_number_float() ? taken == Json(value.get<float>()) : taken == value;
        FUZZ_EXPECT(same, "\"" + name + "\" read as " + taken.dump() + " from " + value.dump());
    }
    // The default link is built from the loaded values, so a file that sets just packageName must
    // change the link as well.
    if (!doc.contains("linkShare"))
        FUZZ_EXPECT(load.config.linkShare == load.config.storeAppBase + load.config.packageName,
                    "the share link is not the store page");
}

}  // namespace fuzz

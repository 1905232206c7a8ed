/*
 * Reads settings from JSON text into a GameConfig, or gives back the defaults with one error
 * message. Load reads the file and hands its text to Parse, which passes each member of the
 * top-level object through ReadField to the checker for its kind. The checkers return an empty
 * string on success. The first bad or unknown setting rejects the whole file, so no half-read
 * configuration gets out.
 */
#include "settings/GameConfig.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

namespace {

using nlohmann::json;

// Texts that end up in an address the platform opens: no spaces or control characters, and the
// bases must be web addresses, so a config file cannot make the platform open anything else.
enum class TextUse { Id, AddressPart, Address };

// The pointer to member lets one checker serve all the text settings, each described by a row in
// textFields.
struct TextField {
    const char* name;
    std::string GameConfig::*member;
    TextUse use;
};

// Both bounds are allowed values: a failure rate of exactly 0 or 1 passes.
struct NumberField {
    const char* name;
    float GameConfig::*member;
    float min;
    float max;
};

const std::vector<TextField> textFields = {
    {"storeAppBase", &GameConfig::storeAppBase, TextUse::Address},
    {"storeDeveloperBase", &GameConfig::storeDeveloperBase, TextUse::Address},
    {"packageName", &GameConfig::packageName, TextUse::AddressPart},
    {"nameDeveloper", &GameConfig::nameDeveloper, TextUse::AddressPart},
    {"linkShare", &GameConfig::linkShare, TextUse::Address},
    {"adAppId", &GameConfig::adAppId, TextUse::Id},
    {"bannerUnitId", &GameConfig::bannerUnitId, TextUse::Id},
    {"interstitialUnitId", &GameConfig::interstitialUnitId, TextUse::Id},
    {"rewardedUnitId", &GameConfig::rewardedUnitId, TextUse::Id},
    {"testDeviceId", &GameConfig::testDeviceId, TextUse::Id},
};

const std::vector<NumberField> numberFields = {
    {"timeFullScene", &GameConfig::timeFullScene, 0.0f, 1.0e6f},
    {"adLoadFailureRate", &GameConfig::adLoadFailureRate, 0.0f, 1.0f},
    {"adLoadDelay", &GameConfig::adLoadDelay, 0.0f, 60.0f},
};

std::string Shown(const json& value) {
    // Invalid UTF-8 is replaced, since dump would otherwise throw while an error message is being
    // built. Long values are cut to 40 characters: 37 of the text and three dots.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string Quote(const char* name) { return std::string("\"") + name + "\""; }

bool HasSpaceOrControl(const std::string& text) {
    // Read as unsigned char: where char is signed, the bytes of non-ASCII letters would be
    // negative and count as control characters.
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f) return true;
    return false;
}

std::string ReadText(const TextField& field, const json& value, GameConfig& config) {
    if (!value.is_string()) return Quote(field.name) + " must be a text (found " + Shown(value) + ")";
    const std::string text = value.get<std::string>();
    if (text.empty()) return Quote(field.name) + " must not be empty";
    if (field.use != TextUse::Id && HasSpaceOrControl(text))
        return Quote(field.name) + " must not contain spaces or control characters";
    if (field.use == TextUse::Address && !text.starts_with("https://") && !text.starts_with("http://"))
        return Quote(field.name) + " must start with https:// or http:// (found " + Shown(value) + ")";
    config.*field.member = text;
    return {};
}

std::string ReadNumber(const NumberField& field, const json& value, GameConfig& config) {
    // The type is tested first because get<double> throws on a text.
    const bool ok = value.is_number() && value.get<double>() >= field.min && value.get<double>() <= field.max;
    if (!ok)
        return Quote(field.name) + " must be a number from " + Shown(field.min) + " to " + Shown(field.max) +
               " (found " + Shown(value) + ")";
    config.*field.member = value.get<float>();
    return {};
}

std::string ReadCoin(const json& value, GameConfig& config) {
    // A value such as 10.0 is refused, as JSON reads it as a floating-point number. One too large
    // for long long turns negative in the conversion and fails the lower bound.
    const bool ok = value.is_number_integer() && value.get<long long>() >= 0 &&
                    value.get<long long>() <= std::numeric_limits<int>::max();
    if (!ok) return "\"coin\" must be a whole number from 0 to 2147483647 (found " + Shown(value) + ")";
    config.coin = value.get<int>();
    return {};
}

std::string ReadField(const std::string& name, const json& value, GameConfig& config) {
    // Handled apart from the tables, whose rows point only to text and float members.
    if (name == "coin") return ReadCoin(value, config);
    for (const TextField& field : textFields)
        if (name == field.name) return ReadText(field, value, config);
    for (const NumberField& field : numberFields)
        if (name == field.name) return ReadNumber(field, value, config);
    // Unknown names are errors, so a misspelt setting is reported and not silently ignored.
    return "unknown setting \"" + name + "\"";
}

std::string ReadDocument(const json& document, GameConfig& config) {
    if (!document.is_object()) return "the top level is not an object";
    for (const auto& [name, value] : document.items())
        if (std::string error = ReadField(name, value, config); !error.empty()) return error;
    // Done after the loop because the file may change either part. A file that sets only
    // packageName gets a link of the default storeAppBase followed by the new name; a linkShare
    // given in the file is kept.
    if (!document.contains("linkShare")) config.linkShare = config.storeAppBase + config.packageName;
    return {};
}

}  // namespace

GameConfigLoad GameConfig::Parse(const std::string& text, const std::string& fileName) {
    GameConfigLoad result;
    json document;
    std::string error = engine::JsonText::Parse(text, document);
    if (error.empty()) error = ReadDocument(document, result.config);
    if (!error.empty()) {
        // Settings read before the error are already in result.config, so it is reset as a whole.
        result.config = GameConfig();
        result.error = fileName + ": " + error;
    }
    return result;
}

GameConfigLoad GameConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {GameConfig(), file.string() + ": cannot be opened"};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {GameConfig(), file.string() + ": cannot be read"};
    return Parse(text, file.string());
}

GameConfig GameConfig::LoadOrDefaults(const std::filesystem::path& file,
                                      const std::function<void(const std::string&)>& log) {
    GameConfigLoad loaded = Load(file);
    // A failed load is not fatal: loaded.config then holds the defaults. log may be empty, in
    // which case the failure passes silently.
    if (!loaded.Ok() && log) log("config: " + loaded.error + "; running on the default settings");
    return loaded.config;
}

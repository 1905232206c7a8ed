#pragma once
// The game's settings from Resources/config.json. Every field has a default, so a missing field
// keeps it; a bad file (not JSON, a mistyped or unknown field, a value out of range) is refused
// whole and the game runs on the defaults.
#include <filesystem>
#include <functional>
#include <string>

struct GameConfigLoad;

struct GameConfig {
    // Store pages: the base addresses are followed by packageName (rating) or nameDeveloper.
    std::string storeAppBase = "https://store.example/details?id=";
    std::string storeDeveloperBase = "https://store.example/developer?id=";
    std::string packageName = "org.frostline.game";
    std::string nameDeveloper = "Frostline";
    // The text the share quest shares; when the file leaves it out, the game's own store page.
    std::string linkShare = storeAppBase + packageName;
    int coin = 25;                // coins granted on the first run
    float timeFullScene = 60.0f;  // minimum seconds between two interstitial ads
    // Our own ad network.
    std::string adAppId = "frostline-house-ads";
    std::string bannerUnitId = "house-banner";
    std::string interstitialUnitId = "house-interstitial";
    std::string rewardedUnitId = "house-rewarded";
    std::string testDeviceId = "desktop-test-device";
    float adLoadFailureRate = 0.0f;  // 0..1, the share of ad loads that fail
    float adLoadDelay = 0.5f;        // seconds from a request to its loaded event

    static constexpr const char* FileName = "config.json";

    bool operator==(const GameConfig&) const = default;

    // The file's settings, or the defaults and an error.
    static GameConfigLoad Load(const std::filesystem::path& file);
    // Load, with one log line when the file is refused.
    static GameConfig LoadOrDefaults(const std::filesystem::path& file,
                                     const std::function<void(const std::string&)>& log);
    static GameConfigLoad Parse(const std::string& text, const std::string& fileName);
};

struct GameConfigLoad {
    GameConfig config;
    std::string error;  // names the file and the fault; empty when the file was good
    bool Ok() const { return error.empty(); }
};

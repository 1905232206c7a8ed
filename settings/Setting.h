#pragma once
// Every stored key, the app-wide constants and the run-time variables of one app run.
// Stored state goes through the store set at start-up; before that, a store in memory serves.
#include <string>

#include "engine/KeyValueStore.h"

class Setting {
public:
    Setting() = delete;

    inline static const std::string SCENE_GAMEPLAY = "GamePlay";
    inline static const std::string SCENE_HOME = "Home";
    inline static const std::string SCENE_LEVEL = "Level";
    // The store page of the game's package, from GameConfig::linkShare (set at start-up).
    static std::string LINK_SHARE;
    inline static const std::string TIME_SHOW_ADS = "TIME_SHOW_ADS";
    inline static const std::string TIME_QUEST = "TIME_QUEST";
    static constexpr float TIME_RESET_QUEST = 21600.0f;
    inline static const std::string KEY_FIRST_APP = "first_app";
    inline static const std::string KEY_SOUND = "sound";
    inline static const std::string KEY_MUSIC = "music";
    // "ON": decorative movement (page slides, bounces, popups) is shortened; never the play's timing.
    inline static const std::string KEY_REDUCED_MOTION = "reduced_motion";
    inline static const std::string VALUE_ON = "ON";
    inline static const std::string VALUE_OFF = "OFF";
    inline static const std::string HELP_GAME = "help_game";
    inline static const std::string KEY_RATE_APP = "rate_app";
    static constexpr float HEIGHT_ICE = 0.17f;
    static constexpr float TIME_SHOW_POPUP = 0.5f;
    static constexpr int TIME_SHOW_RATE = 5;

    inline static const std::string LEVEL_CURRENT = "level_current";
    inline static const std::string COIN_CURRENT = "coin_current";
    inline static const std::string HINT = "hint";
    inline static const std::string LEVEL = "LEVEL";
    inline static const std::string LEVEL_STARTQUEST = "LEVEL_STARTQUEST";
    inline static const std::string PACK_STARTQUEST = "PACK_STARTQUEST";
    inline static const std::string QUEST = "QUEST";
    inline static const std::string COMPLETE_QUEST = "COMPLETE_QUEST";

    // Live only while the app runs; ResetRunTime() at every app start.
    inline static int LEVEL_SELECTED = 0;
    inline static int PACK_SELECTED = 0;
    inline static int TIME_COMPLETE = 0;
    inline static bool IS_RATE = false;
    static void ResetRunTime();

    // The store is not owned; nullptr goes back to the built-in memory store.
    static void SetStore(engine::KeyValueStore* store);
    static engine::KeyValueStore& Store();

    static void SetInPrefab(const std::string& key, int value);
    static int GetInPrefab(const std::string& key, int value);
    static void SetStringPrefab(const std::string& key, const std::string& value);
    static std::string GetStringPrefab(const std::string& key, const std::string& value);
    // The stored "reduced_motion" choice (default off).
    static bool ReducedMotion();
};

#pragma once
// The game-play screen with its chrome, on the null backend in fixed 1/60 s frames, with the
// services it calls recorded instead of reaching an ad network or analytics.
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/RectNode.h"
#include "engine/Text.h"

namespace playtest {

using boardtest::kFrame;

class PlayTest : public boardtest::BoardTest {
protected:
    std::vector<std::string> calls;                   // "interstitial", "win 3", "scene Level" …
    std::vector<std::pair<Cell*, float>> bounces;     // cells told to bounce, with their delays
    bool videoLoaded = false;

    void SetUp() override {
        BoardTest::SetUp();
        store.SetInt(Setting::HELP_GAME, 0);
        app->RegisterScene(Setting::SCENE_LEVEL, [](engine::App&, engine::Node&) {});
        services.showInterstitial = [this] { calls.push_back("interstitial"); };
        services.logLevelWin = [this](int level) { calls.push_back("win " + std::to_string(level)); };
        services.notify = [this](const std::string& text) { calls.push_back("notice " + text); };
        services.isRewardVideoLoaded = [this] { return videoLoaded; };
        services.loadScene = [this](const std::string& name) {
            calls.push_back("scene " + name);
            app->LoadSceneAsync(name);
        };
    }
    void Opened() override {
        board->completeCell = [this](Cell& c, float delay) { bounces.emplace_back(&c, delay); };
    }

    // Swipes right the way the input handler does once it has a direction (angle 0).
    void SwipeRight(int r, int c) { board->GetDirection(At(r, c), 0); }

    engine::RectNode* Rect(engine::Node* node) { return dynamic_cast<engine::RectNode*>(node); }
    engine::Text* TextOf(const std::string& name) { return app->FindNodeAs<engine::Text>(name, true); }
    void Press(const std::string& button) { app->FindNodeAs<engine::Button>(button, true)->Click(); }
    void Back() {
        app->GetInput().PressKey(engine::Key::Back);
        Frames(1);
    }
    int Count(const std::vector<std::string>& sounds, const std::string& clip) {
        int n = 0;
        for (const std::string& s : sounds) n += s == clip;
        return n;
    }
};

}  // namespace playtest

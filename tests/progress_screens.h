#pragma once
// The home and level-select screens in a real start-up flow: the start-up scene, the hub and its
// overlays, a returning player's store in memory, fixed 1/60 s frames, and a level list made here.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rules/DataScriptTable.h"
#include "engine/App.h"
#include "engine/MemoryStore.h"
#include "engine/NullBackend.h"
#include "engine/Text.h"

namespace progresstest {

constexpr float kFrame = 1.0f / 60.0f;

// Level 49 (pack 1, number 2) is the colour fixture: 2 × 3 with a plain cell at (0, 0), a block of
// five at (0, 1), a blank id at (0, 2), a plain cell at (1, 2) and a fire block outside the board.
// Every other level is a row × column board of plain cells with a block of one in its corner.
DataScriptTable MakeLevels();

class ProgressScreens : public ::testing::Test {
protected:
    engine::NullAudio audio;
    engine::NullPlatform platform;
    engine::MemoryStore store;
    std::unique_ptr<engine::App> app;

    void TearDown() override;
    // A returning player (stored "first_app" 1) with these values lands on the home screen.
    void BootHome(const std::map<std::string, int>& ints = {}, const std::map<std::string, std::string>& strings = {});
    // From the home screen, the level-select screen of pack.
    void OpenLevelSelect(int pack);
    void Frames(int n);
    // Runs frames until the scene is active and started; false after a few seconds without it.
    bool RunUntilScene(const std::string& name);

    engine::Node* Find(const std::string& name) const { return app->FindNode(name, true); }
    template <class T>
    T* FindAs(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    std::string TextOf(const std::string& name) const;
    // Clicks the widget named so; fails the test if there is none.
    void Click(const std::string& name);
    int ButtonSounds() const;
    // The notice on screen, or "" when none is up.
    std::string Notice() const;
};

}  // namespace progresstest

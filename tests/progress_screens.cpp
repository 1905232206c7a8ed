/*
 * Drives the app frame by frame for the home and level-select tests. BootHome fills the store,
 * launches the program on the fixture's audio and platform objects, swaps in made-up levels and
 * runs until the home screen is up; the helpers that run frames or press buttons need that app.
 * Presses go straight to the named widget, and a test decides by its frame count how far a tween
 * or scene switch has come.
 */
#include "progress_screens.h"

#include <algorithm>

#include "engine/Selectable.h"
#include "settings/Setting.h"
#include "shell/NotifyPopup.h"
#include "shell/SoundController.h"
#include "launch/StartUp.h"
#include "shell/Velk_Lib.h"

namespace progresstest {

// Sizes vary from 3 to 6 rows and 3 to 5 columns, with a different kind in the top left corner.
// Level 49 is shaped by hand for the miniature test: a blank entry, two cells left out and one
// entry outside the grid.
DataScriptTable MakeLevels() {
    DataScriptTable table;
    for (int i = 0; i < kLevelCount; ++i) {
        Level level;
        level.row = 3 + i % 4;
        level.column = 3 + i % 3;
        for (int r = 0; r < level.row; ++r)
            for (int c = 0; c < level.column; ++c) level.listItem.push_back({r + c == 0 ? 1 : 13, Index(r, c)});
        table.levels.push_back(level);
    }
    Level& colours = table.levels[49];
    colours.row = 2;
    colours.column = 3;
    colours.listItem = {{13, Index(0, 0)}, {5, Index(0, 1)}, {0, Index(0, 2)}, {13, Index(1, 2)}, {7, Index(5, 5)}};
    return table;
}

void ProgressScreens::TearDown() {
    app.reset();
    // The sound controller lets go of its pointer in OnDestroy, which tearing an App down skips.
    SoundController::instance = nullptr;
    Setting::SetStore(nullptr);
}

void ProgressScreens::BootHome(const std::map<std::string, int>& ints,
                               const std::map<std::string, std::string>& strings) {
    // Written first, so a test's own ints can override it; the store is filled before Launch gets
    // it.
    store.SetInt("first_app", 1);
    for (auto& [key, value] : ints) store.SetInt(key, value);
    for (auto& [key, value] : strings) store.SetString(key, value);
    app = std::make_unique<engine::App>(engine::Backend{nullptr, &audio, &platform});
    StartUp::Launch(*app, store, {.resourcesDir = "no-such-folder"}, false);
    StartUp::RegisterScreens(*app);
    app->LoadSceneAsync(StartUp::kSceneName);
    // After one frame of the start screen the hub exists; the made-up levels go in before a later
    // screen draws them.
    Frames(1);
    ASSERT_NE(Velk_Lib::velk_Lib, nullptr);
    Velk_Lib::velk_Lib->dataLevel = MakeLevels();
    ASSERT_TRUE(RunUntilScene("Home"));
}

void ProgressScreens::OpenLevelSelect(int pack) {
    Setting::PACK_SELECTED = pack;
    Velk_Lib::velk_Lib->LoadScene("Level");
    ASSERT_TRUE(RunUntilScene("Level"));
}

void ProgressScreens::Frames(int n) {
    for (int i = 0; i < n; ++i) app->Frame(kFrame);
}

// Gives up after 600 frames. The two extra frames let the new screen settle before the test reads
// it.
bool ProgressScreens::RunUntilScene(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
        app->Frame(kFrame);
        if (app->ActiveScene() == name && !app->SceneSwitchPending()) {
            Frames(2);
            return true;
        }
    }
    return false;
}

std::string ProgressScreens::TextOf(const std::string& name) const {
    auto* text = FindAs<engine::Text>(name);
    return text ? text->GetText() : "<no text " + name + ">";
}

void ProgressScreens::Click(const std::string& name) {
    auto* widget = FindAs<engine::Selectable>(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->Click();
}

int ProgressScreens::ButtonSounds() const {
    return static_cast<int>(std::count_if(audio.calls.begin(), audio.calls.end(),
                                          [](const std::string& c) { return c.rfind("effect button", 0) == 0; }));
}

// A popup that is not showing counts as no notice, even if its text is still set.
std::string ProgressScreens::Notice() const {
    NotifyPopup* notify = Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib->notify : nullptr;
    if (!notify || !notify->isShow || !notify->txtNotify) return "";
    return notify->txtNotify->GetText();
}

}  // namespace progresstest

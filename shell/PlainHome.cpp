/*
 * Builds a minimal home screen and starts the game from it. Build wires the Play button to a
 * PlainHome node that holds the services; BtnPlay then turns the stored progress into a level and
 * pack selection and loads the game-play scene.
 */
#include "shell/PlainHome.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "settings/Setting.h"
#include "shell/ScreenEntry.h"
#include "shell/SoundController.h"
#include "services/AppServices.h"

namespace {

constexpr int kLastLevel = 382;

}  // namespace

namespace layout = engine::layout;

void PlainHome::Build(engine::App& app, engine::Node& root, AppServices& services) {
    app.MainCamera().backgroundColor = engine::Color::FromRgb(0x0d1b2a);
    auto* home = root.CreateChild<PlainHome>("PlainHome");
    home->services = &services;
    // ScreenEntry uses its services only in Start, not in Awake, so setting them just after
    // creation is enough.
    root.CreateChild<ScreenEntry>("ScreenEntry")->services = &services;
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    layout::AddCover(*canvas, "imgBackground", "screen_bg", layout::Presses::Pass);
    layout::AddText(*canvas, "txtTitle", "Frostline", {.size = 96, .bold = true}, {0, 380}, {680, 160});
    auto* play =
        layout::AddButton(*canvas, "BtnPlay", "btn_bg_green", {0, -200}, {360, 130}, [home] { home->BtnPlay(); });
    layout::AddCaption(*play, "txtBtnPlay", "Play", {.size = 40, .bold = true});
    services.PlayMusic(TypeMusic::home);
}

void PlainHome::BtnPlay() {
    services->PlaySound(TypeSound::button);
    // With nothing stored this is level 0; a stored 383, one past the end, becomes 382.
    Setting::LEVEL_SELECTED = std::clamp(Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0), 0, kLastLevel);
    // Packs hold 48 levels: level 47 is in pack 0, level 48 in pack 1, level 382 in pack 7.
    Setting::PACK_SELECTED = Setting::LEVEL_SELECTED / 48;
    services->LoadScene(Setting::SCENE_GAMEPLAY);
}

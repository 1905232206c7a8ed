#include "shell/PlainHome.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "settings/Setting.h"
#include "shell/ScreenEntry.h"
#include "shell/ShellLayout.h"
#include "shell/SoundController.h"
#include "shell/AppServices.h"

namespace {

constexpr int kLastLevel = 382;

}  // namespace

void PlainHome::Build(engine::App& app, engine::Node& root, AppServices& services) {
    app.MainCamera().backgroundColor = engine::Color::FromRgb(0x0d1b2a);
    auto* home = root.CreateChild<PlainHome>("PlainHome");
    home->services = &services;
    root.CreateChild<ScreenEntry>("ScreenEntry")->services = &services;
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    auto* bg = shell_layout::AddImage(*canvas, "imgBackground", "screen_bg", {}, {});
    bg->Stretch();
    bg->raycastTarget = false;
    shell_layout::AddText(*canvas, "txtTitle", "Frostline", 96, {0, 380}, {680, 160})->bold = true;
    auto* play = shell_layout::AddButton(*canvas, "BtnPlay", "Play", {0, -200}, {360, 130});
    play->picture = "btn_bg_green";
    play->onClick.AddListener([home] { home->BtnPlay(); });
    services.PlayMusic(TypeMusic::home);
}

void PlainHome::BtnPlay() {
    services->PlaySound(TypeSound::button);
    Setting::LEVEL_SELECTED = std::clamp(Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0), 0, kLastLevel);
    Setting::PACK_SELECTED = Setting::LEVEL_SELECTED / 48;
    services->LoadScene(Setting::SCENE_GAMEPLAY);
}

/*
 * Runs the home screen from waking to teardown. Awake applies the stored sound, music and motion
 * choices, then Start fills in the level, pack and counters from Setting and lays out the menu
 * bar. Menu presses go through BtnMenu, which slides the page strip and swaps the highlighted
 * button. Rewards come in through UpdateCoin and UpdateHint, which store the new total before the
 * counter on screen runs up to it. The services pointer must be set before Awake, which uses it at
 * once.
 */
#include "progress/HomeController.h"

#include <array>

#include "engine/App.h"
#include "progress/ButtonMenu.h"
#include "progress/ProgressDump.h"
#include "settings/Setting.h"
#include "services/AppServices.h"
#include "shell/SoundController.h"

HomeController* HomeController::Instance = nullptr;

namespace {
constexpr float kMenuGap = 12;
}  // namespace

HomeController::~HomeController() {
    // The check keeps one controller's teardown from clearing a pointer that belongs to another.
    if (Instance == this) Instance = nullptr;
}

std::string HomeController::NamePack(Pack typePack) {
    static const std::array<const char*, 9> names = {"Pale Harbor",  "Cinder Field", "Moss Terrace",
                                                     "Glass Ridge",  "Amber Vale",   "Iron Steppe",
                                                     "Quiet Dunes",  "Copper Marsh", "Frost Canyon"};
    const int i = static_cast<int>(typePack);
    // A pack outside 0 to 8 gives an empty name instead of reading past the table.
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : "";
}

void HomeController::Awake() {
    services->OpenFirstScreen();
    // The first controller keeps the place; one that wakes while it is still set does not take
    // over.
    if (!Instance) Instance = this;
    services->HideBanner();
    SetSound();
    ShowMotion();
    ProgressDump::Lend(*this);
}

void HomeController::Start() {
    services->PlayMusic(TypeMusic::gameplay);
    services->UnloadScene();
    Setting::LEVEL_SELECTED = Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0);
    // Levels are numbered straight through the packs, 48 to each. Level 100 is in pack 2 and is
    // shown as "Level - 5", since 100 % 48 + 1 is 5.
    Setting::PACK_SELECTED = Setting::LEVEL_SELECTED / 48;
    if (txtNamePack) {
        txtNamePack->SetText(NamePack(static_cast<Pack>(Setting::PACK_SELECTED)) + "\n<size=25>Level - " +
                             std::to_string(Setting::LEVEL_SELECTED % 48 + 1) + "</size>");
    }
    if (txtCoin) txtCoin->SetText(std::to_string(Setting::GetInPrefab(Setting::COIN_CURRENT, 0)));
    if (txtHint) txtHint->SetText(std::to_string(Setting::GetInPrefab(Setting::HINT, 0)));
    ArrangeMenuBar();
}

void HomeController::Update(float) {
    // While a full-screen ad covers the panel, the back key leaves it open.
    if (GetApp()->GetInput().BackPressed() && services->IsHelpShown() && !services->IsShowingFullScreenAd())
        services->HideHelp();
}

void HomeController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    services->DropHelp();
}

// An unknown number returns nullptr and leaves page as the caller set it.
ButtonMenu* HomeController::MenuButton(int typeMenu, Menu& page) const {
    switch (typeMenu) {
        case -1: page = Menu::Quest; return btnQuest;
        case 0: page = Menu::Home; return btnHome;
        case 1: page = Menu::Pack; return btnPack;
        case 2: page = Menu::Setting; return btnSetting;
        default: return nullptr;
    }
}

void HomeController::BtnMenu(int typeMenu) {
    if (typeMenu == index) return;
    services->PlaySound(TypeSound::button);
    // Must be set before Move, which ignores its argument and reads index.
    index = typeMenu;
    Move(typeMenu);
    Menu page = menu;
    ButtonMenu* chosen = MenuButton(typeMenu, page);
    if (!chosen) return;
    menu = page;
    chosen->Show();
    if (btnSelected && btnSelected != chosen) btnSelected->Hide();
    btnSelected = chosen;
    // Show and Hide have just changed the buttons' widths, so their positions have to be worked
    // out again.
    ArrangeMenuBar();
}

void HomeController::Move(int) {
    if (!rtContent) return;
    // A press while the strip still slides takes over from where it is.
    slide.Kill();
    // Home rests at 0, packs at 720, settings at 1440 and quests at -720, so the strip moves right
    // to bring in the pages on its left.
    slide = engine::TweenAnchorPosX(*rtContent, index * kPageWidth, timeMove).SetDecorative();
}

void HomeController::ArrangeMenuBar() {
    const std::array<ButtonMenu*, 4> bar = {btnSetting, btnPack, btnHome, btnQuest};
    // Starting one gap below zero cancels the extra gap the loop adds. One highlighted button of
    // 198 and three of 130 give 588 + 36 = 624, so the bar starts at -312 and its first button, if
    // 130 wide, is centred at -247.
    float width = -kMenuGap;
    for (ButtonMenu* b : bar)
        if (b) width += b->sizeDelta.x + kMenuGap;
    float x = -width * 0.5f;
    for (ButtonMenu* b : bar) {
        if (!b) continue;
        b->SetAnchoredX(x + b->sizeDelta.x * 0.5f);
        x += b->sizeDelta.x + kMenuGap;
    }
}

void HomeController::SetSound() {
    // Any stored value other than VALUE_ON counts as off.
    isSound = Setting::GetStringPrefab(Setting::KEY_SOUND, "") == Setting::VALUE_ON;
    ShowSound();
    isMusic = Setting::GetStringPrefab(Setting::KEY_MUSIC, "") == Setting::VALUE_ON;
    ShowMusic();
}

void HomeController::ShowSound() {
    // Index 1 is read while sound is on, so the picture changes only if both entries exist.
    if (imgSound && spriteSound.size() > 1) imgSound->SetPicture(spriteSound[isSound ? 1 : 0]);
    if (txtSound) txtSound->SetText(isSound ? "Sound On" : "Sound Off");
    if (services) services->SetSoundOn(isSound);
}

void HomeController::ShowMusic() {
    if (imgMusic && spriteMusic.size() > 1) imgMusic->SetPicture(spriteMusic[isMusic ? 1 : 0]);
    if (txtMusic) txtMusic->SetText(isMusic ? "Music On" : "Music Off");
    if (services) services->SetMusicOn(isMusic);
}

// Read from the store each time: the hub applies the stored choice at launch, the button here.
void HomeController::ShowMotion() {
    const bool reduced = Setting::ReducedMotion();
    if (imgMotion) imgMotion->SetPicture(reduced ? "btn_motion_reduced" : "btn_motion_full");
    if (txtMotion) txtMotion->SetText(reduced ? "Motion: Reduced" : "Motion: Full");
    GetApp()->Tweens().SetReducedMotion(reduced);
}

void HomeController::ButtonMotion() {
    services->PlaySound(TypeSound::button);
    // Stored before ShowMotion, which reads the choice back from the store; the other way round
    // the button would show the old one.
    Setting::SetStringPrefab(Setting::KEY_REDUCED_MOTION, Setting::ReducedMotion() ? Setting::VALUE_OFF : Setting::VALUE_ON);
    ShowMotion();
}

void HomeController::ButtonSound() {
    // The click is asked for before the switch, so it falls under the old setting.
    services->PlaySound(TypeSound::button);
    isSound = !isSound;
    ShowSound();
    Setting::SetStringPrefab(Setting::KEY_SOUND, isSound ? Setting::VALUE_ON : Setting::VALUE_OFF);
}

void HomeController::ButtonMusic() {
    services->PlaySound(TypeSound::button);
    isMusic = !isMusic;
    ShowMusic();
    Setting::SetStringPrefab(Setting::KEY_MUSIC, isMusic ? Setting::VALUE_ON : Setting::VALUE_OFF);
}

void HomeController::BtnPlay() {
    services->PlaySound(TypeSound::button);
    services->LoadScene(Setting::SCENE_GAMEPLAY);
}

void HomeController::BtnTutorial() {
    services->PlaySound(TypeSound::button);
    services->ShowHelp(0);
}

void HomeController::BtnRate() {
    services->PlaySound(TypeSound::button);
    services->Rate();
}

void HomeController::BtnExitGame() {
    services->PlaySound(TypeSound::button);
    GetApp()->GetPlatform().Quit();
}

void HomeController::UpdateCoin(int value) { AddToCounter(Setting::COIN_CURRENT, txtCoin, value); }

void HomeController::UpdateHint(int value) { AddToCounter(Setting::HINT, txtHint, value); }

void HomeController::AddToCounter(const std::string& key, engine::Text* text, int value) {
    const int old = Setting::GetInPrefab(key, 0);
    // The full total is stored before the count-up starts, so leaving the screen halfway loses
    // none of the reward.
    Setting::SetInPrefab(key, old + value);
    if (text) StartRoutine(UpdateText(text, old, old + value));
}

engine::Routine HomeController::UpdateText(engine::Text* text, int valueOld, int valueNew) {
    text->ForeseeCount(valueOld, valueNew);
    // Counts one step a frame: 10 to 15 takes five frames. A lower new value skips the loop and is
    // shown at once by the last line.
    while (valueOld < valueNew) {
        ++valueOld;
        text->SetText(std::to_string(valueOld));
        co_await engine::NextFrame();
    }
    text->SetText(std::to_string(valueNew));
}

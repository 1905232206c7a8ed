#include "progress/HomePages.h"

#include <functional>
#include <string>

#include "progress/HomeController.h"
#include "progress/Packs.h"
#include "progress/UiKit.h"

namespace {

constexpr int kPackCount = 9;
constexpr float kTop = HomePages::kHeight / 2;

void AddHeading(engine::RectNode& page, const std::string& name, const std::string& text) {
    UiKit::AddText(page, name, text, 48, {0, kTop - 70}, {600, 70})->bold = true;
}

// A settings row: a wide card with its icon on the left and its label beside it.
// Its icon and label are named "img" and "txt" followed by key.
engine::Button* AddRow(engine::RectNode& page, const std::string& name, const std::string& key, float y,
                       const std::string& icon, const std::string& label, engine::Image** iconOut,
                       engine::Text** labelOut, std::function<void()> action) {
    auto* row = UiKit::AddButton(page, name, "pack_button", {0, y}, {600, 118});
    row->onClick.AddListener(std::move(action));
    engine::Image* image = UiKit::AddImage(*row, "img" + key, icon, {-220, 0}, {92, 92});
    engine::Text* text = UiKit::AddText(*row, "txt" + key, label, 38, {50, 0}, {400, 60});
    text->bold = true;
    text->hAlign = engine::HAlign::Left;
    if (iconOut) *iconOut = image;
    if (labelOut) *labelOut = text;
    return row;
}

void AddPack(engine::RectNode& page, HomeController& home, int pack, float y) {
    const std::string key = std::to_string(pack);
    auto* button = UiKit::AddButton<Packs>(page, "Packs:" + key, "pack_button", {0, y}, {600, 92});
    button->pack = pack;
    button->services = home.services;
    engine::Text* name = UiKit::AddText(*button, "txtNamePack:" + key, HomeController::NamePack(static_cast<Pack>(pack)),
                                        32, {-20, 14}, {400, 40});
    name->bold = true;
    name->hAlign = engine::HAlign::Left;
    engine::Image* track = UiKit::AddImage(*button, "imgTrack:" + key, "", {-40, -22}, {360, 12});
    track->color = engine::Color::FromRgb(0x0f2f4c);
    button->imgProgress = UiKit::AddImage(*button, "imgProgress:" + key, "", {-40, -22}, {360, 12});
    button->imgProgress->color = engine::Color::FromRgb(0x7fd4ff);
    button->txtNumberlevel = UiKit::AddText(*button, "txtNumberlevel:" + key, pack == 8 ? "Soon" : "0/48", 30,
                                            {165, 0}, {120, 44});
    button->txtNumberlevel->bold = true;
    button->txtNumberlevel->hAlign = engine::HAlign::Right;
    button->objLock = UiKit::AddImage(*button, "objLock:" + key, "icon_lock", {-256, 0}, {60, 60});
}

}  // namespace

void HomePages::AddSettings(engine::RectNode& page, HomeController& home) {
    AddHeading(page, "txtTitleSetting", "SETTINGS");
    HomeController* h = &home;
    home.spriteSound = {"btn_sound_off", "btn_sound_on"};
    home.spriteMusic = {"btn_music_off", "btn_music_on"};
    constexpr float kRow = 128;  // six rows of 118 under the heading
    float y = 300;
    AddRow(page, "ButtonSound", "Sound", y, "btn_sound_on", "Sound On", &home.imgSound, &home.txtSound,
           [h] { h->ButtonSound(); });
    AddRow(page, "ButtonMusic", "Music", y -= kRow, "btn_music_on", "Music On", &home.imgMusic, &home.txtMusic,
           [h] { h->ButtonMusic(); });
    AddRow(page, "ButtonMotion", "Motion", y -= kRow, "btn_motion_full", "Motion: Full", &home.imgMotion,
           &home.txtMotion, [h] { h->ButtonMotion(); });
    home.txtMotion->fontSize = 34;  // "Motion: Reduced" stays clear of the chevron
    AddRow(page, "BtnTutorial", "Tutorial", y -= kRow, "btn_tutorial", "How to Play", nullptr, nullptr,
           [h] { h->BtnTutorial(); });
    AddRow(page, "BtnRate", "Rate", y -= kRow, "btn_rate", "Rate Us", nullptr, nullptr, [h] { h->BtnRate(); });
    AddRow(page, "BtnExitGame", "ExitGame", y -= kRow, "btn_exit", "Exit Game", nullptr, nullptr,
           [h] { h->BtnExitGame(); });
}

void HomePages::AddPacks(engine::RectNode& page, HomeController& home) {
    AddHeading(page, "txtTitlePack", "PACKS");
    for (int pack = 0; pack < kPackCount; ++pack) AddPack(page, home, pack, kTop - 160 - pack * 100.0f);
}

void HomePages::AddHome(engine::RectNode& page, HomeController& home) {
    UiKit::AddText(page, "txtTitleGame", "FROSTLINE", 88, {0, 330}, {700, 110})->bold = true;
    UiKit::AddText(page, "txtTagline", "Slide the ice, fill the board", 30, {0, 255}, {640, 44}, UiKit::kMuted);
    engine::Image* card = UiKit::AddImage(page, "imgCard", "popup_panel_small", {0, 30}, {560, 300});
    UiKit::AddText(*card, "txtNextLevel", "NEXT LEVEL", 26, {0, 82}, {400, 36}, UiKit::kMuted)->bold = true;
    home.txtNamePack = UiKit::AddText(*card, "txtNamePack", "", 54, {0, -10}, {520, 170});
    home.txtNamePack->bold = true;
    HomeController* h = &home;
    auto* play = UiKit::AddButton(page, "BtnPlay", "btn_play", {0, -240}, {300, 120});
    play->onClick.AddListener([h] { h->BtnPlay(); });
}

void HomePages::AddQuests(engine::RectNode& page) {
    // The goals renew every six hours, as the board's countdown says: not "daily".
    AddHeading(page, "txtTitleQuest", "QUESTS");
    // The quest board's rows go into this frame, its countdown just above it, under the heading.
    auto* board = UiKit::AddImage(page, "rtQuestBoard", "quest_board", {0, -75}, {660, 850});
    board->color = engine::Color{1, 1, 1, 0.55f};
}

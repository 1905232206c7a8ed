/*
 * Builds the contents of the settings, packs, home and quests pages. Widgets that change later are
 * handed over through pointers, either in HomeController's fields or in each Packs button, and the
 * texts and pictures given here are their starting state. Button actions keep a plain pointer to
 * the controller, so it must outlive the buttons. Its services must be set before AddPacks, which
 * copies the pointer into every pack row.
 */
#include "progress/HomePages.h"

#include <functional>
#include <string>

#include "engine/Layout.h"
#include "progress/HomeController.h"
#include "progress/Packs.h"
#include "progress/ScreenLook.h"

namespace {

namespace layout = engine::layout;
using engine::HAlign;

// Keep in step with the table in HomeController::NamePack, which has nine names and gives an empty
// one beyond them.
constexpr int kPackCount = 9;
// Positions are measured from the page's centre, so half the height is its top edge.
constexpr float kTop = HomePages::kHeight / 2;

void AddHeading(engine::RectNode& page, const std::string& name, const std::string& text) {
    layout::AddText(page, name, text, {.size = 48, .bold = true}, {0, kTop - 70}, {600, 70});
}

// A settings row: a wide card with its icon on the left and its label beside it.
// Its icon and label are named "img" and "txt" followed by key.
engine::Button* AddRow(engine::RectNode& page, const std::string& name, const std::string& key, float y,
                       const std::string& icon, const std::string& label, engine::Image** iconOut,
                       engine::Text** labelOut, std::function<void()> action) {
    auto* row = layout::AddButton(page, name, "pack_button", {0, y}, {600, 118}, std::move(action));
    engine::Image* image = layout::AddPicture(*row, "img" + key, icon, {-220, 0}, {92, 92});
    // The icon spans -266 to -174 across the row and the label -150 to 250, which leaves 24 units
    // between them.
    engine::Text* text = layout::AddText(*row, "txt" + key, label, {.size = 38, .bold = true, .align = HAlign::Left},
                                         {50, 0}, {400, 60});
    // Rows whose icon and label stay the same pass nullptr for both.
    if (iconOut) *iconOut = image;
    if (labelOut) *labelOut = text;
    return row;
}

void AddPack(engine::RectNode& page, HomeController& home, int pack, float y) {
    const std::string key = std::to_string(pack);
    // The pack number in each name keeps the nine rows' nodes distinct.
    auto* button = layout::AddButton<Packs>(page, "Packs:" + key, "pack_button", {0, y}, {600, 92});
    button->pack = pack;
    button->services = home.services;
    layout::AddText(*button, "txtNamePack:" + key, HomeController::NamePack(static_cast<Pack>(pack)),
                    {.size = 32, .bold = true, .align = HAlign::Left}, {-20, 14}, {400, 40});
    layout::AddPicture(*button, "imgTrack:" + key, "", {-40, -22}, {360, 12})->SetColor(engine::Color::FromRgb(0x0f2f4c));
    // Has the track's exact place and size and is added after it, so that the filled part covers
    // the track.
    button->imgProgress = layout::AddPicture(*button, "imgProgress:" + key, "", {-40, -22}, {360, 12});
    button->imgProgress->SetColor(engine::Color::FromRgb(0x7fd4ff));
    // Index 8 is the last of the nine packs and starts out as "Soon" instead of a level count.
    button->txtNumberlevel = layout::AddText(*button, "txtNumberlevel:" + key, pack == 8 ? "Soon" : "0/48",
                                             {.size = 30, .bold = true, .align = HAlign::Right}, {165, 0}, {120, 44});
    button->objLock = layout::AddPicture(*button, "objLock:" + key, "icon_lock", {-256, 0}, {60, 60});
}

}  // namespace

void HomePages::AddSettings(engine::RectNode& page, HomeController& home) {
    AddHeading(page, "txtTitleSetting", "SETTINGS");
    HomeController* h = &home;
    // The order matters: ShowSound takes entry 1 for on and 0 for off. The lists must be filled
    // before the controller wakes and first shows its choices, or the pictures are left unchanged.
    home.spriteSound = {"btn_sound_off", "btn_sound_on"};
    home.spriteMusic = {"btn_music_off", "btn_music_on"};
    constexpr float kRow = 128;  // six rows of 118 under the heading
    float y = 300;
    AddRow(page, "ButtonSound", "Sound", y, "btn_sound_on", "Sound On", &home.imgSound, &home.txtSound,
           [h] { h->ButtonSound(); });
    // Each call lowers y as it passes it, so the order of the calls is the order on the page. The
    // rows run from 300 down to 300 - 5 * 128 = -340, with 10 units between them.
    AddRow(page, "ButtonMusic", "Music", y -= kRow, "btn_music_on", "Music On", &home.imgMusic, &home.txtMusic,
           [h] { h->ButtonMusic(); });
    AddRow(page, "ButtonMotion", "Motion", y -= kRow, "btn_motion_full", "Motion: Full", &home.imgMotion,
           &home.txtMotion, [h] { h->ButtonMotion(); });
    // Must follow the motion row's AddRow, which sets home.txtMotion.
    home.txtMotion->SetFontSize(34);  // "Motion: Reduced" stays clear of the chevron
    AddRow(page, "BtnTutorial", "Tutorial", y -= kRow, "btn_tutorial", "How to Play", nullptr, nullptr,
           [h] { h->BtnTutorial(); });
    AddRow(page, "BtnRate", "Rate", y -= kRow, "btn_rate", "Rate Us", nullptr, nullptr, [h] { h->BtnRate(); });
    AddRow(page, "BtnExitGame", "ExitGame", y -= kRow, "btn_exit", "Exit Game", nullptr, nullptr,
           [h] { h->BtnExitGame(); });
}

void HomePages::AddPacks(engine::RectNode& page, HomeController& home) {
    AddHeading(page, "txtTitlePack", "PACKS");
    // Rows are 92 high and 100 apart, so 8 units separate them, and the ninth is centred 800 below
    // the first.
    for (int pack = 0; pack < kPackCount; ++pack) AddPack(page, home, pack, kTop - 160 - pack * 100.0f);
}

void HomePages::AddHome(engine::RectNode& page, HomeController& home) {
    layout::AddText(page, "txtTitleGame", "FROSTLINE", {.size = 88, .bold = true}, {0, 330}, {700, 110});
    layout::AddText(page, "txtTagline", "Slide the ice, fill the board", {.size = 30, .color = ScreenLook::kMuted},
                    {0, 255}, {640, 44});
    engine::Image* card = layout::AddPicture(page, "imgCard", "popup_panel_small", {0, 30}, {560, 300});
    layout::AddText(*card, "txtNextLevel", "NEXT LEVEL", {.size = 26, .color = ScreenLook::kMuted, .bold = true},
                    {0, 82}, {400, 36});
    // Left empty until HomeController::Start writes the pack's name and, on a smaller second line,
    // the level; the height of 170 leaves room for both.
    home.txtNamePack = layout::AddText(*card, "txtNamePack", "", {.size = 54, .bold = true}, {0, -10}, {520, 170});
    HomeController* h = &home;
    layout::AddButton(page, "BtnPlay", "btn_play", {0, -240}, {300, 120}, [h] { h->BtnPlay(); });
}

void HomePages::AddQuests(engine::RectNode& page) {
    // The goals renew every six hours, as the board's countdown says: not "daily".
    AddHeading(page, "txtTitleQuest", "QUESTS");
    // The quest board's rows go into this frame, its countdown just above it, under the heading.
    auto* board = layout::AddPicture(page, "rtQuestBoard", "quest_board", {0, -75}, {660, 850});
    // White keeps the picture's own colours, and the alpha of 0.55 lets the background show
    // through.
    board->SetColor(engine::Color{1, 1, 1, 0.55f});
}

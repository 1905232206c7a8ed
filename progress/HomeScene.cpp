/*
 * Assembles the home screen: a controller, a clipped strip of four pages, the top bar with its
 * counters and the menu bar. The builders write the nodes they create into the controller's
 * fields, and the buttons call back into that controller through a raw pointer, so it has to live
 * as long as they do. Strip and menu bar both read home.index, which must be set first. The quest
 * board is attached last, since it looks up a frame by name and puts its badge on a menu button.
 */
#include "progress/HomeScene.h"

#include <array>
#include <functional>
#include <string>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "progress/ButtonMenu.h"
#include "progress/CoinManager1.h"
#include "progress/HomeController.h"
#include "progress/HomePages.h"
#include "progress/HomeQuestLink.h"
#include "progress/ScreenLook.h"

namespace {

namespace layout = engine::layout;

constexpr float kTopBar = 140;
constexpr float kMenuBar = 130;

// One menu button, with the HomeController member that receives it. typeMenu counts pages
// leftwards from home, so settings is 2 and quests is -1; it is not the Menu enum, where Setting
// is 0 and Home is 2.
struct MenuEntry {
    int typeMenu;
    const char* icon;
    const char* label;
    ButtonMenu* HomeController::*field;
};

// The counter picture carries its "+" at its right end; a button the size of a fingertip lies on it.
void AddCounter(engine::Node& parent, const std::string& key, float x, engine::Text** text,
                std::function<void()> more) {
    layout::AddPicture(parent, "imgCounter" + key, "counter_bg", {x, 570}, {210, 70});
    // Any key other than "Coin" gets the hint icon.
    layout::AddPicture(parent, "icon" + key, key == "Coin" ? "icon_coin" : "icon_hint", {x - 78, 570}, {58, 58});
    *text = layout::AddText(parent, "txt" + key, "0", {.size = 36, .bold = true}, {x + 20, 570}, {140, 56});
    auto* plus = layout::AddButton(parent, "BtnMore" + key, "", {x + 70, 570}, {64, 64}, std::move(more));
    // Zero alpha keeps the button itself invisible, so the "+" in the picture below shows through.
    plus->SetColor(engine::Color{1, 1, 1, 0});
}

void AddTopBar(engine::Canvas& canvas, HomeController& home) {
    layout::PinToEdge(layout::AddPicture(canvas, "imgTopBar", "top_bar", {}, {}), layout::Edge::Top, kTopBar);
    HomeController* h = &home;
    AddCounter(canvas, "Coin", -235, &home.txtCoin, [h] { h->BtnMoreCoin(); });
    AddCounter(canvas, "Hint", 235, &home.txtHint, [h] { h->BtnMoreHint(); });
}

void AddStrip(engine::Canvas& canvas, HomeController& home) {
    // The pages beside the one in view stay hidden however wide the window is.
    auto* viewport = canvas.CreateChild<engine::RectNode>("rtViewport");
    // Centres the viewport between the two bars: (130 - 140) / 2 moves it 5 units down. On a
    // canvas 1280 units high, 1280 - 140 - 130 leaves exactly the 1010 of kHeight.
    layout::Place(viewport, {0, (kMenuBar - kTopBar) * 0.5f}, {720, HomePages::kHeight});
    viewport->SetClipChildren(true);
    auto* strip = viewport->CreateChild<engine::RectNode>("rtContent");
    layout::Place(strip, {home.index * HomeController::kPageWidth, 0}, {720, HomePages::kHeight});
    home.rtContent = strip;
    auto page = [strip](const char* name, int typeMenu) {
        auto* p = strip->CreateChild<engine::RectNode>(name);
        // A page's offset is the negative of the strip's offset when that page is in view, so the
        // two cancel out. With index 1 the strip stands one page width to the right and the packs
        // page one to the left, which puts packs in the middle.
        layout::Place(p, {-typeMenu * HomeController::kPageWidth, 0}, {720, HomePages::kHeight});
        return p;
    };
    HomePages::AddSettings(*page("pageSetting", 2), home);
    HomePages::AddPacks(*page("pagePack", 1), home);
    HomePages::AddHome(*page("pageHome", 0), home);
    HomePages::AddQuests(*page("pageQuest", -1));
}

void AddMenuBar(engine::Canvas& canvas, HomeController& home) {
    layout::PinToEdge(layout::AddPicture(canvas, "imgMenuBar", "menu_bar_bg", {}, {}), layout::Edge::Bottom,
                      kMenuBar);
    const std::array<MenuEntry, 4> entries = {{{2, "icon_settings", "Settings", &HomeController::btnSetting},
                                               {1, "icon_pack", "Packs", &HomeController::btnPack},
                                               {0, "icon_home", "Home", &HomeController::btnHome},
                                               {-1, "icon_quest", "Quests", &HomeController::btnQuest}}};
    HomeController* h = &home;
    for (const MenuEntry& e : entries) {
        const std::string key = std::to_string(e.typeMenu);
        // Copied out because the button's callback outlives the local entries array.
        const int typeMenu = e.typeMenu;
        auto* button =
            layout::AddButton<ButtonMenu>(canvas, "BtnMenu:" + key, "menu_btn_bg", {0, -640 + kMenuBar / 2},
                                          ButtonMenu::kHiddenSize, [h, typeMenu] { h->BtnMenu(typeMenu); });
        button->rtIcon = layout::AddPicture(*button, "rtIcon:" + key, e.icon, {0, 10}, {64, 64});
        button->objLabel =
            layout::AddText(*button, "txtMenu:" + key, e.label, {.size = 24, .bold = true}, {0, -32}, {190, 32});
        // Writes through the member pointer, so each button lands in its own controller field,
        // such as btnQuest, which HomeQuestLink::Attach reads later.
        home.*e.field = button;
        // The button whose number equals the opening page starts out selected; it must be recorded
        // in btnSelected to match what is shown.
        if (typeMenu == home.index) {
            button->Show();
            home.btnSelected = button;
        } else {
            button->Hide();
        }
    }
}

}  // namespace

void HomeScene::Build(engine::App& app, engine::Node& root, AppServices& services) {
    auto* home = root.CreateChild<HomeController>("HomeController");
    home->services = &services;
    // Has to come before AddStrip and AddMenuBar, which take the strip's position and the selected
    // button from it.
    home->index = kFirstPage;
    home->menu = Menu::Home;
    root.CreateChild<CoinManager1>("CoinManager1");
    engine::Canvas* canvas = ScreenLook::AddScreen(app, root);
    AddStrip(*canvas, *home);
    AddTopBar(*canvas, *home);
    AddMenuBar(*canvas, *home);
    HomeQuestLink::Attach(*home);
}

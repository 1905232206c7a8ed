/*
 * Lays out the level-select screen and hands its parts to the LevelController. The two Make
 * functions are templates' factories: the controller creates one thumbnail per level from
 * MakeThumbnail, and each thumbnail creates its board squares from MakeSquare. Build works
 * downwards from the canvas top at 640: banner, heading bar, then the grid.
 */
#include "progress/LevelScene.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "progress/CellColor.h"
#include "progress/GridLayout.h"
#include "progress/LevelChoose.h"
#include "progress/LevelController.h"
#include "progress/ScreenLook.h"
#include "services/AppServices.h"

namespace {

namespace layout = engine::layout;

// Six across, eight down: a whole pack on one screen, room for the banner below.
constexpr engine::Vec2 kThumb{108, 114};
// Six columns take 6 × 108 + 5 × 6 = 678 units, which fits the grid's width of 720.
constexpr engine::Vec2 kThumbGap{6, 6};
constexpr int kColumns = 6;
constexpr float kTopBar = 120;
// The banner ad is a strip across the top of this screen; everything starts below it.
constexpr float kBanner = 112;

// A square is one unit smaller than the distance between centres, which leaves a thin line between
// neighbours. It starts inactive so that empty cells stay hidden until LevelChoose::SetLevel turns
// on the ones with items.
std::unique_ptr<CellColor> MakeSquare() {
    auto square = std::make_unique<CellColor>();
    square->SetName("CellColor");
    square->SetPicture("level_thumb_square");
    square->SetSizeDelta({LevelChoose::kSquare - 1, LevelChoose::kSquare - 1});
    square->SetActive(false);
    return square;
}

std::unique_ptr<LevelChoose> MakeThumbnail() {
    auto thumb = std::make_unique<LevelChoose>();
    thumb->SetName("LevelChoose");
    thumb->SetPicture("level_thumb_bg");
    thumb->SetSizeDelta(kThumb);
    thumb->txtNumberLevel = layout::AddText(*thumb, "txtNumberLevel", "",
                                            {.size = 24, .color = ScreenLook::kInk, .bold = true}, {0, 42}, {100, 30});
    // A node without size serves as the miniature's middle, around which the squares are placed.
    auto* content = layout::Place(thumb->CreateChild<engine::RectNode>("content"), {0, -12}, {0, 0});
    // The starting scale, and so the largest one: FitContent only ever reduces it, when the board
    // would exceed contentFit.
    content->SetLocalScale(0.6f);
    thumb->content = content;
    thumb->contentFit = 84;
    thumb->cellColor = engine::Template<CellColor>(MakeSquare);
    thumb->complete = layout::AddPicture(*thumb, "complete", "mark_completed", {38, 42}, {34, 34});
    // Both marks start hidden; LevelChoose::SetBG shows at most one of them, and an open level
    // keeps neither.
    thumb->complete->SetActive(false);
    thumb->objLock = layout::AddPicture(*thumb, "objLock", "icon_lock", {40, 42}, {30, 30});
    thumb->objLock->SetActive(false);
    thumb->spriteBlock = "level_thumb_block";
    return thumb;
}

}  // namespace

void LevelScene::Build(engine::App& app, engine::Node& root, AppServices& services) {
    auto* controller = root.CreateChild<LevelController>("LevelController");
    controller->services = &services;
    engine::Canvas* canvas = ScreenLook::AddScreen(app, root);

    layout::PinToEdge(layout::AddPicture(*canvas, "imgTopBar", "top_bar", {}, {}), layout::Edge::Top, kTopBar, kBanner);
    // Middle of the heading bar: 640 - 112 - 60 = 468. The pack name and the back button share it.
    const float barMiddle = 640 - kBanner - kTopBar * 0.5f;
    controller->txtNamePack =
        layout::AddText(*canvas, "txtNamePack", "", {.size = 46, .bold = true}, {0, barMiddle}, {440, 80});
    layout::AddButton(*canvas, "BtnBack", "btn_back", {-290, barMiddle}, {96, 96},
                      [controller] { controller->BtnBack(); });

    // Eight rows hold a pack of 48 at six per row: 8 × 114 + 7 × 6 = 954 units. The grid's top is
    // 640 - 112 - 120 - 12 = 396, so its centre lies at -81 and its lower edge at -558, still
    // above the canvas bottom at -640.
    const float gridHeight = 8 * kThumb.y + 7 * kThumbGap.y;
    const float gridTop = 640 - kBanner - kTopBar - 12;
    auto* grid = layout::Place(canvas->CreateChild<GridLayout>("contents"), {0, gridTop - gridHeight * 0.5f},
                               {720, gridHeight});
    grid->cellSize = kThumb;
    grid->spacing = kThumbGap;
    grid->columns = kColumns;
    // contents and dataLevel must be in place before the controller wakes, as CreateLevelPack
    // returns without making thumbnails if either is null.
    controller->contents = grid;
    controller->objLevelChoose = engine::Template<LevelChoose>(MakeThumbnail);
    controller->dataLevel = &services.Levels();
}

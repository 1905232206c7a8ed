/*
 * Makes a cell's pictures and piece holder as hidden children, then repaints, switches and scales
 * them as the state changes. SetProperty writes the state first and the pictures after it, because
 * the tile picture's look depends on the tile type. TapDown, TapUp and HoldBlockOpen share the
 * holder's scale, so each ends the running tweens before making its own change; otherwise an old
 * shrink could fight a new pop.
 */
#include "board/Cell.h"

#include "board/GameSound.h"
#include "engine/Tween.h"

namespace {

// Board pictures sit below the pieces, whose drawing orders are their stack levels (0 and up).
enum Order : int { kOrderBg = -20, kOrderMain, kOrderTile, kOrderResting, kOrderFill, kOrderMiss };

constexpr float kCellPixels = 128;  // the painter's pixels per board cell
constexpr float kTapTime = 0.15f;

// The orders count up from -20, so the fill gets -16 and the miss picture -15: both cover the tile
// at -18 and still lie under a piece at level 0.
engine::Sprite* MakePicture(engine::Node& parent, const char* name, const std::string& picture, int order) {
    auto* s = parent.CreateChild<engine::Sprite>(name, picture);
    s->SetSortingOrder(order);
    s->SetPixelsPerUnit(kCellPixels);
    s->SetActive(false);
    return s;
}

}  // namespace

Cell::Cell() {
    SetName("Cell");
    bgCell = MakePicture(*this, "bgCell", "cell_bg", kOrderBg);
    mainRender = MakePicture(*this, "mainRender", "", kOrderMain);
    tileRender = MakePicture(*this, "tileRender", "", kOrderTile);
    tileFill = MakePicture(*this, "tileFill", "tile_fill", kOrderFill);
    objWall = MakePicture(*this, "objWall", "obj_wall", kOrderBg);
    objWall->SetLocalPosition({0, -0.6875f, 0});  // hangs under the cell's lower edge
    objTree = MakePicture(*this, "objTree", "obj_tree", kOrderResting);
    objStopBlock = MakePicture(*this, "objStopBlock", "obj_stop_block", kOrderResting);
    objFireBlock = MakePicture(*this, "objFireBlock", "obj_fire_block", kOrderResting);
    objIce = MakePicture(*this, "objIce", "obj_ice", kOrderResting);
    objMiss = MakePicture(*this, "objMiss", "obj_miss", kOrderMiss);
    tfBlock = CreateChild<engine::Node>("tfBlock");
    tfBlock->SetActive(false);
    // Room for the landings that can overlap here, so a move's frames make none.
    listLanding.reserve(kLandings);
    SetBox({1, 1});
    SetLayer(kLayer);
    SetActive(false);
}

void Cell::SetProperty(int r, int c, GridType cellType, TileType tileType, const std::string& spriteMainRender,
                       const std::string& spriteTileRender, bool empty) {
    row = r;
    column = c;
    typeCell = cellType;
    // Must be set before SetTileRender below, which picks the tile's opacity from it.
    typeTile = tileType;
    SetMainRender(spriteMainRender);
    SetTileRender(spriteTileRender);
    Empty(empty);
}

// Changes the coordinates alone; the node stays where it is, so BuildMap places it in the
// container separately.
void Cell::SetPosition(int r, int c) {
    row = r;
    column = c;
}

void Cell::SetActiveBg(bool enable) { bgCell->SetActive(enable); }

void Cell::SetMainRender(const std::string& sprite) {
    if (!mainRender->ActiveSelf()) mainRender->SetActive(true);
    mainRender->SetPicture(sprite);
}

void Cell::SetTileRender(const std::string& sprite) {
    if (!tileRender->ActiveSelf()) tileRender->SetActive(true);
    // Ice is drawn at quarter opacity, anything else in full. The colour is chosen in this call,
    // so a change through SetTypeTile shows once the tile picture is set again.
    tileRender->SetColor(engine::Color{1, 1, 1, typeTile == TileType::tile_ice ? 0.25f : 1.0f});
    tileRender->SetPicture(sprite);
}

void Cell::SetTileFillEnable(bool enable) { tileFill->SetActive(enable); }

void Cell::PlaySound(TypeSound typeSound) { PlayGameSound(services, typeSound); }

void Cell::TapDown() {
    switch (typeTile) {
        case TileType::block_fire: PlaySound(TypeSound::tapBlockFire); break;
        case TileType::block_stop: PlaySound(TypeSound::tapBlockStop); break;
        default: PlaySound(TypeSound::tapBlockNormal); break;
    }
    engine::KillTweens(*tfBlock);
    // Zero before showing, so a press during a shrink pops from nothing, not from a half-sized
    // holder.
    tfBlock->SetLocalScale(0.0f);
    tfBlock->SetActive(true);
    engine::TweenScale(*tfBlock, 1.0f, kTapTime).SetEase(engine::Ease::OutBack);
}

void Cell::TapUp() {
    engine::Node* holder = tfBlock;
    engine::KillTweens(*holder);
    // Hiding waits for the shrink to complete, or the pieces would vanish at once.
    engine::TweenScale(*holder, 0.0f, kTapTime).SetEase(engine::Ease::InBack).OnComplete([holder] {
        holder->SetActive(false);
    });
}

void Cell::HoldBlockOpen() {
    engine::KillTweens(*tfBlock);
    if (!tfBlock->ActiveSelf()) tfBlock->SetActive(true);
    tfBlock->SetLocalScale(1.0f);
}

// The cell's side of its block's pieces: attaching them to the piece holder, putting them back,
// and a piece's arrival here.
#include "board/Cell.h"
#include "board/GameSound.h"
#include "pieces/Blend.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/PoolingManager.h"
#include "pieces/StopBlock.h"
#include "progress/Setting.h"

namespace {

void Attach(engine::Node& piece, engine::Node& holder, float height) {
    piece.SetParent(&holder, false);
    piece.SetLocalPosition({0, height, 0});
    piece.SetLocalScale(1.0f);
}

// Stops the piece where it is, wherever its walk had got to, and puts it back at its level.
void PutBack(engine::Node& piece, float height) {
    piece.StopAllRoutines();
    piece.SetLocalPosition({0, height, 0});
    piece.SetActive(true);
}

}  // namespace

void Cell::AddBLockIce(Ice* iceBlock, int number) {
    iceBlock->SetSortingOrder(number);
    Attach(*iceBlock, *tfBlock, number * Setting::HEIGHT_ICE);
    listBlockIce.push_back(iceBlock);
}

void Cell::AddBLockFire(Fire* fireBlock) {
    Attach(*fireBlock, *tfBlock, 0);
    blockFire = fireBlock;
}

void Cell::AddBLockStop(StopBlock* stopBlock) {
    Attach(*stopBlock, *tfBlock, 0);
    blockStop = stopBlock;
}

void Cell::UndoIce() {
    if (listBlockIce.empty()) return;
    for (size_t i = 0; i < listBlockIce.size(); ++i) PutBack(*listBlockIce[i], static_cast<float>(i) * Setting::HEIGHT_ICE);
    tfBlock->SetActive(false);
}

void Cell::UndoFire() {
    if (!blockFire) return;
    PutBack(*blockFire, 0);
    tfBlock->SetActive(false);
}

void Cell::UndoStopBlock() {
    if (!blockStop) return;
    PutBack(*blockStop, 0);
    tfBlock->SetActive(false);
}

void Cell::DropIce() {
    PlayGameSound(typeTile == TileType::tile_bonsai ? TypeSound::iceDropTree : TypeSound::icedrop);
    StartRoutine(Drop());
}

engine::Routine Cell::Drop() {
    co_await DropPicture(*objIce);
    iceDrop = true;
    SettleIce();
}

void Cell::DropFireBlock() {
    PlayGameSound(TypeSound::fireblockdrop);
    StartRoutine(IEDropFireBlock());
}

engine::Routine Cell::IEDropFireBlock() { co_await DropPicture(*objFireBlock); }

void Cell::DropStopBlock() {
    PlayGameSound(TypeSound::stopblockdrop);
    StartRoutine(IEDropStopBlock());
}

engine::Routine Cell::IEDropStopBlock() { co_await DropPicture(*objStopBlock); }

engine::Routine Cell::DropPicture(engine::Sprite& picture) {
    picture.SetActive(true);
    const engine::Vec3 from{pointStartDrop.x, pointStartDrop.y, 0};
    const engine::Vec3 to{pointEndDrop.x, pointEndDrop.y, 0};
    engine::Sprite* moved = &picture;
    co_await BlendOver(*GetApp(), timedrop, [moved, from, to](float p) {
        moved->SetLocalPosition(engine::Vec3::Lerp(from, to, p));
    });
}

// What the landed ice becomes, by what the cell is now; the kind may have changed while the ice
// was on its way.
void Cell::SettleIce() {
    switch (typeTile) {
        case TileType::tile_bonsai:
            objIce->SetActive(false);
            ActivedTree(true);
            break;
        case TileType::none:
            // A fire crossed the cell while this ice was on its way.
            if (actionFire) {
                actionFire = false;
                Empty(true);
                BurnIce();
            }
            objIce->SetActive(false);
            iceDrop = false;
            break;
        case TileType::tile_fire:
            // A fire came to rest here before this ice arrived.
            if (actionFire) {
                actionFire = false;
                BurnIce();
            }
            break;
        case TileType::block_bonsai:
            // The move was taken back while the ice was dropping in.
            objIce->SetActive(false);
            iceDrop = false;
            break;
        default: break;
    }
}

void Cell::BurnIce() {
    objIce->SetActive(false);
    iceDrop = false;
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectFireIce(Position());
    PlayGameSound(TypeSound::icesmoke);
}

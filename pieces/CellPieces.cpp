// The cell's side of its block's pieces: attaching them to the piece holder, putting them back,
// and a piece's arrival here.
#include "board/Cell.h"
#include "board/GameSound.h"
#include "pieces/Blend.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/PoolingManager.h"
#include "pieces/StopBlock.h"
#include "settings/Setting.h"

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

CellChange* Cell::ChangeOf(int moveStep) {
    for (CellChange& change : listChange)
        if (change.step == moveStep) return &change;
    return nullptr;
}

void Cell::Arrive(int moveStep, Arrival arrival) {
    CellChange* change = ChangeOf(moveStep);
    if (!change || change->arrival >= arrival) return;
    const int burns = BurnsSeen();
    change->arrival = arrival;
    if (BurnsSeen() > burns) ShowSmoke();
    ShowResting();
}

void Cell::DropIce(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    if (!change) return;
    PlayGameSound(change->typeTile == TileType::block_bonsai ? TypeSound::iceDropTree : TypeSound::icedrop);
    Arrive(moveStep, Arrival::arrived);
    change->drop = StartRoutine(Drop(moveStep));
}

engine::Routine Cell::Drop(int moveStep) {
    co_await DropPicture(*objIce);
    Arrive(moveStep, Arrival::settled);
}

void Cell::FireArrives(int moveStep) { Arrive(moveStep, Arrival::arrived); }

void Cell::DropFireBlock(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    if (!change) return;
    PlayGameSound(TypeSound::fireblockdrop);
    Arrive(moveStep, Arrival::settled);
    change->drop = StartRoutine(IEDropFireBlock());
}

engine::Routine Cell::IEDropFireBlock() { co_await DropPicture(*objFireBlock); }

void Cell::DropStopBlock(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    if (!change) return;
    PlayGameSound(TypeSound::stopblockdrop);
    Arrive(moveStep, Arrival::settled);
    change->drop = StartRoutine(IEDropStopBlock());
}

engine::Routine Cell::IEDropStopBlock() { co_await DropPicture(*objStopBlock); }

// Only the drop's movement: whether the picture shows is the cell's resting state.
engine::Routine Cell::DropPicture(engine::Sprite& picture) {
    const engine::Vec3 from{pointStartDrop.x, pointStartDrop.y, 0};
    const engine::Vec3 to{pointEndDrop.x, pointEndDrop.y, 0};
    engine::Sprite* moved = &picture;
    moved->SetLocalPosition(from);
    co_await BlendOver(*GetApp(), timedrop, [moved, from, to](float p) {
        moved->SetLocalPosition(engine::Vec3::Lerp(from, to, p));
    });
}

TileType Cell::MadeBy(size_t index) const {
    return index + 1 < listChange.size() ? listChange[index + 1].typeTile : typeTile;
}

namespace {

// What rests on a cell once the pieces that have arrived are counted.
enum class Resting { nothing, ice, tree, stop, fire };

bool Melts(TileType before, TileType made) { return before == TileType::tile_ice && made != TileType::tile_ice; }

}  // namespace

int Cell::BurnsSeen() const {
    // Ice the level placed is there from the start.
    const TileType start = listChange.empty() ? typeTile : listChange.front().typeTile;
    bool iceLanded = start == TileType::tile_ice;
    int burns = 0;
    for (size_t i = 0; i < listChange.size(); ++i) {
        const CellChange& change = listChange[i];
        const TileType made = MadeBy(i);
        if (made == TileType::tile_ice) {
            iceLanded = change.arrival == Arrival::settled;
        } else if (Melts(change.typeTile, made)) {
            if (iceLanded && change.arrival >= Arrival::arrived) ++burns;
            iceLanded = false;
        }
    }
    return burns;
}

void Cell::ShowResting() {
    const TileType start = listChange.empty() ? typeTile : listChange.front().typeTile;
    Resting resting = start == TileType::tile_ice ? Resting::ice : Resting::nothing;
    bool dropping = false, claimed = false;
    for (size_t i = 0; i < listChange.size(); ++i) {
        const CellChange& change = listChange[i];
        const TileType made = MadeBy(i);
        const bool settled = change.arrival == Arrival::settled;
        if (made == TileType::tile_ice || made == TileType::tile_bonsai) {
            if (settled) resting = made == TileType::tile_ice ? Resting::ice : Resting::tree;
            dropping = dropping || change.arrival == Arrival::arrived;
            claimed = claimed || change.arrival == Arrival::onItsWay;
        } else if (made == TileType::tile_stop) {
            if (settled) resting = Resting::stop;
            claimed = claimed || !settled;
        } else if (made == TileType::tile_fire) {
            // A fire resting on ice burns it as it arrives, a frame before its own picture drops in.
            if (settled) {
                resting = Resting::fire;
            } else if (change.arrival == Arrival::arrived) {
                resting = Resting::nothing;
            }
            claimed = claimed || (change.typeTile == TileType::none && !settled);
        } else if (Melts(change.typeTile, made) && change.arrival != Arrival::onItsWay) {
            resting = Resting::nothing;
        }
    }
    objIce->SetActive(resting == Resting::ice || dropping);
    ActivedTree(resting == Resting::tree);
    objStopBlock->SetActive(resting == Resting::stop);
    objFireBlock->SetActive(resting == Resting::fire);
    SetTileFillEnable(claimed);
    iceDrop = resting == Resting::ice || resting == Resting::tree;
}

void Cell::ShowSmoke() {
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectFireIce(Position());
    PlayGameSound(TypeSound::icesmoke);
}

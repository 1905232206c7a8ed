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

// The parent is set first, because the position and scale that follow are local to the holder.
void Attach(engine::Node& piece, engine::Node& holder, float height) {
    piece.SetParent(&holder, false);
    piece.SetLocalPosition({0, height, 0});
    piece.SetLocalScale(1.0f);
}

// Stops the piece where it is, wherever its walk had got to, and puts it back at its level.
void PutBack(engine::Node& piece, float height) {
    // The walk has to stop first, or its next frame would move the piece off its level again. A
    // finished walk hid the piece, hence the SetActive below.
    piece.StopAllRoutines();
    piece.SetLocalPosition({0, height, 0});
    piece.SetActive(true);
}

}  // namespace

// Call this with 0, 1, 2 and so on: the number sets the height and drawing order, while UndoIce
// and BlockIce take the list index as the level.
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
    // Level i sits at i times HEIGHT_ICE, the height AddBLockIce gave it.
    for (size_t i = 0; i < listBlockIce.size(); ++i) PutBack(*listBlockIce[i], static_cast<float>(i) * Setting::HEIGHT_ICE);
    // The holder is hidden while its pieces are switched on, so they are ready once the holder
    // shows again.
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

// Arrive records the stage and its result decides on smoke; the pictures are refreshed in either
// case.
void Cell::ShowArrival(int moveStep, Arrival arrival) {
    if (Arrive(moveStep, arrival)) ShowSmoke();
    ShowResting();
}

// Remembers a running drop under its move's number, so that ShowUndone can stop the drops of the
// move being undone and leave the others.
void Cell::KeepLanding(int moveStep, engine::RoutineHandle drop) {
    // A landing that has ended has nothing left to stop: its place serves the next one.
    for (Landing& landing : listLanding) {
        if (landing.drop.IsRunning()) continue;
        landing = {moveStep, drop};
        return;
    }
    // The list grows only when every kept drop is still running.
    listLanding.push_back({moveStep, drop});
}

void Cell::DropIce(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    // Without a change kept for this move there is nothing to land: no sound, no drop.
    if (!change) return;
    PlayGameSound(change->typeTile == TileType::block_bonsai ? TypeSound::iceDropTree : TypeSound::icedrop);
    // Ice arrives in two stages: arrived now, settled when Drop ends.
    ShowArrival(moveStep, Arrival::arrived);
    KeepLanding(moveStep, StartRoutine(Drop(moveStep)));
}

// Settling waits for the picture to finish falling. If undo stops this routine first, the settled
// stage is never reported.
engine::Routine Cell::Drop(int moveStep) {
    co_await DropPicture(*objIce);
    ShowArrival(moveStep, Arrival::settled);
}

// Reports the arrived stage alone; the sound, the settled stage and the drop belong to
// DropFireBlock.
void Cell::FireArrives(int moveStep) { ShowArrival(moveStep, Arrival::arrived); }

void Cell::DropFireBlock(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    if (!change) return;
    PlayGameSound(TypeSound::fireblockdrop);
    // Unlike ice, the fire settles before its picture falls, so the drop that follows is only
    // movement.
    ShowArrival(moveStep, Arrival::settled);
    KeepLanding(moveStep, StartRoutine(IEDropFireBlock()));
}

engine::Routine Cell::IEDropFireBlock() { co_await DropPicture(*objFireBlock); }

void Cell::DropStopBlock(int moveStep) {
    CellChange* change = ChangeOf(moveStep);
    if (!change) return;
    PlayGameSound(TypeSound::stopblockdrop);
    // Settled at once, as for the fire; stopping the drop later loses no stage.
    ShowArrival(moveStep, Arrival::settled);
    KeepLanding(moveStep, StartRoutine(IEDropStopBlock()));
}

engine::Routine Cell::IEDropStopBlock() { co_await DropPicture(*objStopBlock); }

// Only the drop's movement: whether the picture shows is the cell's resting state.
engine::Routine Cell::DropPicture(engine::Sprite& picture) {
    const engine::Vec3 from{pointStartDrop.x, pointStartDrop.y, 0};
    const engine::Vec3 to{pointEndDrop.x, pointEndDrop.y, 0};
    engine::Sprite* moved = &picture;
    // Placed at the start by hand, since the blend's first applied progress already includes a
    // frame's time.
    moved->SetLocalPosition(from);
    co_await BlendOver(*GetApp(), timedrop, [moved, from, to](float p) {
        moved->SetLocalPosition(engine::Vec3::Lerp(from, to, p));
    });
}

// Sets every resting picture afresh from Look() instead of switching single ones, so arrivals and
// undo can call it in whatever order they come.
void Cell::ShowResting() {
    const CellLook look = Look();
    objIce->SetActive(look.ice);
    ActivedTree(look.tree);
    objStopBlock->SetActive(look.stop);
    objFireBlock->SetActive(look.fire);
    SetTileFillEnable(look.claimed);
    iceDrop = look.iceDrop;
}

void Cell::ShowSmoke() {
    // The smoke picture needs the pool; the sound plays without it.
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectFireIce(Position());
    PlayGameSound(TypeSound::icesmoke);
}

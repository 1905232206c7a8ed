// The cell's side of its block's pieces: attaching them to the piece holder.
#include "board/Cell.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/StopBlock.h"
#include "progress/Setting.h"

namespace {

void Attach(engine::Node& piece, engine::Node& holder, float height) {
    piece.SetParent(&holder, false);
    piece.SetLocalPosition({0, height, 0});
    piece.SetLocalScale(1.0f);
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

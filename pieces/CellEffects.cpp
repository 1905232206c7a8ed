// The cell's own effects.
#include "board/Cell.h"
#include "pieces/Blend.h"

void Cell::RevertCell() {
    switch (typeTile) {
        case TileType::tile_ice:
            typeTile = TileType::none;
            PopStep();
            Empty(true);
            objIce->SetActive(false);
            // The ice is gone: a fire or a refill later must not take it for landed ice.
            iceDrop = false;
            break;
        case TileType::tile_bonsai:
            typeTile = TileType::block_bonsai;
            step = 0;
            Empty(true);
            ActivedTree(false);
            iceDrop = false;
            break;
        case TileType::tile_stop:
            typeTile = TileType::none;
            PopStep();
            Empty(true);
            objStopBlock->SetActive(false);
            break;
        case TileType::tile_fire:
            typeTile = TileType::none;
            stepFire = 0;
            Empty(true);
            objFireBlock->SetActive(false);
            if (step != 0) {
                RestoreIce();
            } else {
                actionFire = false;
            }
            break;
        case TileType::none:  // ice that a fire melted
            stepFire = 0;
            RestoreIce();
            break;
        default: return;
    }
    SetTileFillEnable(false);
}

void Cell::RestoreIce() {
    typeTile = TileType::tile_ice;
    Empty(false);
    // Ice the fire caught on its way has not landed yet: its own landing shows it.
    if (actionFire) {
        actionFire = false;
        return;
    }
    objIce->SetActive(true);
    iceDrop = true;
}

void Cell::PopStep() {
    if (listStepTemp.empty()) {
        step = 0;
        return;
    }
    step = listStepTemp.back();
    listStepTemp.pop_back();
}

void Cell::Complete(float delay) { StartRoutine(EffectComplete(delay)); }

engine::Routine Cell::EffectComplete(float delay) {
    if (delay > 0) co_await engine::Wait(delay);
    const engine::Vec3 at = objIce->LocalPosition();
    const engine::Vec3 start{at.x, at.y, 0};
    const engine::Vec3 end{at.x, at.y + kBounceHeight, 0};
    engine::Sprite* ice = objIce;
    auto hop = [ice](engine::Vec3 from, engine::Vec3 to) {
        return [ice, from, to](float p) { ice->SetLocalPosition(engine::Vec3::Lerp(from, to, p)); };
    };
    co_await BlendOver(*GetApp(), timeUp, hop(start, end));
    co_await engine::NextFrame();
    co_await BlendOver(*GetApp(), timeUp, hop(end, start));
}

void Cell::ShowMiss(float delay) {
    objMiss->SetActive(false);
    IECoMiss.Stop();
    IECoMiss = StartRoutine(Miss(delay));
}

engine::Routine Cell::Miss(float delay) {
    // The first cell of a refused path lights in the frame of the move itself.
    if (delay > 0) co_await engine::Wait(delay);
    objMiss->SetActive(true);
    co_await engine::Wait(kMissTime);
    objMiss->SetActive(false);
}

void Cell::ActivedTree(bool isActive) { objTree->SetActive(isActive); }

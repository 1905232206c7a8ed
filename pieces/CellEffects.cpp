// The cell's own effects: the record of what each move changed and undoing it, the completion
// bounce, the miss flash, the bonsai's tree.
#include "board/Cell.h"
#include "pieces/Blend.h"

void Cell::Remember(int moveStep) {
    if (ChangedBy(moveStep)) return;
    CellChange change;
    change.step = moveStep;
    change.typeTile = typeTile;
    change.stepBefore = step;
    change.stepFireBefore = stepFire;
    change.stampsBefore = listStepTemp.size();
    change.isEmpty = Empty();
    listChange.push_back(change);
}

void Cell::RevertCell() {
    if (listChange.empty()) return;
    CellChange& change = listChange.back();
    StopRoutine(change.drop);
    typeTile = change.typeTile;
    step = change.stepBefore;
    stepFire = change.stepFireBefore;
    listStepTemp.resize(change.stampsBefore);
    Empty(change.isEmpty);
    listChange.pop_back();
    ShowResting();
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

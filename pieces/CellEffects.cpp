// The cell's own effects: its pictures after undo gave back its state, the completion bounce, the
// miss flash, the bonsai's tree.
#include "board/Cell.h"
#include "pieces/Blend.h"

void Cell::RevertCell() {
    if (const int undone = Restore()) ShowUndone(undone);
}

void Cell::ShowUndone(int moveStep) {
    for (Landing& landing : listLanding) {
        if (landing.step == moveStep) StopRoutine(landing.drop);
    }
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

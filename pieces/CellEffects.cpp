// The cell's own effects.
#include "board/Cell.h"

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

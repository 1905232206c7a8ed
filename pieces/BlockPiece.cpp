/*
 * Walks a piece along its path: Move starts the walk, which starts one StepInto per cell and waits
 * timeMove between them, so three cells at 0.25 s take about 0.75 s before Land.
 */
#include "pieces/BlockPiece.h"

#include "board/Cell.h"
#include "pieces/Blend.h"
#include "pieces/PiecePicture.h"

BlockPiece::BlockPiece(const char* name, const char* picture) {
    SetName(name);
    spriteRender = MakePiecePicture(*this, "spriteRender", picture);
}

void BlockPiece::Move(const std::vector<Cell*>& path) {
    listCell = path;
    StartRoutine(MoveFireBlock(path));
}

// The path is taken by value, so the walk keeps its own copy while it is suspended.
engine::Routine BlockPiece::MoveFireBlock(std::vector<Cell*> path) {
    if (path.empty()) co_return;
    for (size_t i = 0; i < path.size(); ++i) {
        StartRoutine(StepInto(path[i], i));
        co_await engine::Wait(timeMove);
    }
    // A step's blend applies its end value one frame late; this wait leaves room for it before the
    // piece hides.
    co_await engine::NextFrame();
    SetActive(false);
    Land(*path.back());
}

engine::Routine BlockPiece::Slide(Cell* cellEnd) {
    const engine::Vec3 start = Position();
    // The target is read once, so a cell that moves during the slide is not followed.
    const engine::Vec3 target = cellEnd->Position();
    co_await BlendOver(*GetApp(), timeMove, [this, start, target](float p) {
        SetPosition(engine::Vec3::Lerp(start, target, p));
    });
}

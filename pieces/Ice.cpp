/*
 * Walks a piece along its path, one MovePoint per cell. Move stores the path and direction and
 * starts MoveIce, which launches each MovePoint without awaiting it and paces them by timeMove;
 * numberIce carries the current stack level from step to step. listPointDown and step must be
 * filled before Move.
 */
#include "pieces/Ice.h"

#include "board/BoardPieces.h"
#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "shell/SoundController.h"
#include "pieces/Blend.h"
#include "pieces/PiecePicture.h"
#include "settings/Setting.h"

namespace {

bool Sideways(Direction dir) { return dir == Direction::left || dir == Direction::right; }

}  // namespace

Ice::Ice() {
    SetName("Ice");
    spriteRenderBottom = MakePiecePicture(*this, "spriteRenderBottom", "ice_piece_bottom");
    spriteRenderTop = MakePiecePicture(*this, "spriteRenderTop", "ice_piece_top");
}

void Ice::SetSortingOrder(int order) {
    spriteRenderTop->SetSortingOrder(order);
    spriteRenderBottom->SetSortingOrder(order);
}

void Ice::Move(const std::vector<Cell*>& path, Direction dir) {
    listCell = path;
    dirMove = dir;
    StartRoutine(MoveIce(path, dir));
}

// The path is taken by value, so the coroutine keeps its own copy; the flags are read live from
// listPointDown and must stay until the walk ends.
engine::Routine Ice::MoveIce(std::vector<Cell*> path, Direction dir) {
    if (path.empty()) co_return;
    // Saved now, because step may change before the walk ends and the landing belongs to this
    // move.
    const int moveStep = step;
    for (size_t i = 0; i < path.size(); ++i) {
        // A flag belongs to the cell being left: the step into the first cell never descends.
        const Direction stepDir = i == 0 ? dir : GamePlayController::DirectionTwoCell(path[i - 1], path[i]);
        const int down = i == 0 || i - 1 >= listPointDown.size() ? 0 : listPointDown[i - 1];
        StartRoutine(MovePoint(path[i], stepDir, down));
        co_await engine::Wait(timeMove);
    }
    co_await engine::NextFrame();
    SetActive(false);
    path.back()->DropIce(moveStep);
}

engine::Routine Ice::MovePoint(Cell* cellEnd, Direction dir, int pointDown) {
    cellEnd->PlaySound(TypeSound::swap);
    const engine::Vec3 start = Position();
    engine::Vec3 target = cellEnd->Position();
    target.z = 0;
    // Sideways a piece keeps its height; up or down it aims at its level over the cell.
    target.y = Sideways(dir) ? start.y : target.y + Setting::HEIGHT_ICE * numberIce;
    const bool descending = pointDown == 1;
    // Lowered after the target was set: from numberIce 2 the first half aims at level 2, the next
    // step up or down at level 1.
    if (descending) --numberIce;
    auto slide = [this](engine::Vec3 from, engine::Vec3 to) {
        return [this, from, to](float p) { SetPosition(engine::Vec3::Lerp(from, to, p)); };
    };
    co_await BlendOver(*GetApp(), timeMove, slide(start, target), descending ? timeMove / 2 : -1);
    if (!descending) co_return;
    // Half-way on, the rest of the way slants down one level.
    const float scale = boardPieces ? boardPieces->ratioScaleScreen : 1.0f;
    const engine::Vec3 lower{target.x, target.y - Setting::HEIGHT_ICE * scale, 0};
    co_await BlendOver(*GetApp(), timeMove / 2, slide(Position(), lower));
}

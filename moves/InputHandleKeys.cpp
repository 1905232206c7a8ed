// The keyboard on the game-play board: a cursor over the blocks, a key to take the block under it
// and an arrow to swipe it, through the same controller calls as a press, a drag and a release.
#include <cstdlib>
#include <limits>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "moves/InputHandle.h"

namespace {

using engine::Key;

struct ArrowKey {
    Key key;
    Direction dir;
    int dRow, dColumn;
};
constexpr ArrowKey kArrows[] = {{Key::Left, Direction::left, 0, -1},
                                {Key::Up, Direction::top, -1, 0},
                                {Key::Right, Direction::right, 0, 1},
                                {Key::Down, Direction::bottom, 1, 0}};

const engine::Color kFree = engine::Color::White();
const engine::Color kTaken = engine::Color::FromRgb(0xffd24a);

// A block the player can still press and swipe.
bool Playable(const Cell* c) { return c && InputHandle::isActiveCell(c) && !c->isActived; }

const ArrowKey& ArrowOf(Direction dir) {
    for (const ArrowKey& a : kArrows)
        if (a.dir == dir) return a;
    return kArrows[0];
}

}  // namespace

float InputHandle::AngleOfDirection(Direction dir) {
    switch (dir) {
        case Direction::right: return 0;
        case Direction::top: return 90;
        case Direction::left: return 180;
        case Direction::bottom: return -90;
    }
    return 0;
}

const Cell* InputHandle::CursorCell() const { return cursor->ActiveSelf() ? cursorCell : nullptr; }

void InputHandle::HandleKeys(const engine::Input& input, GamePlayController& controller) {
    // A block held by the pointer belongs to the pointer until its release.
    if (cell && !keyTaken) return;
    if (controller.isComplete) {
        cursor->SetActive(false);
        return;
    }
    if (HandleCursorKeys(input, controller)) return;
    const bool undo = input.GetKeyDown(Key::Undo) || input.GetKeyDown(Key::U);
    const bool restart = input.GetKeyDown(Key::R), hint = input.GetKeyDown(Key::H);
    if (!undo && !restart && !hint) return;
    // The buttons are out of reach while a finger holds a block; a key lets it go first.
    LetGo(controller);
    if (undo) controller.Btn_Undo();
    if (hint) controller.Btn_Hint();
    if (restart) controller.Btn_Restart();
}

bool InputHandle::HandleCursorKeys(const engine::Input& input, GamePlayController& controller) {
    if (KeyTaken() && input.GetKeyDown(Key::Back)) {
        LetGo(controller);
        return true;
    }
    for (const ArrowKey& a : kArrows) {
        if (!input.GetKeyDown(a.key)) continue;
        if (KeyTaken())
            SwipeTaken(a.dir, controller);
        else if (!cursor->ActiveSelf())
            ShowCursor(controller);
        else
            MoveCursor(a.dir, controller);
        return true;
    }
    if (!input.GetKeyDown(Key::Enter) && !input.GetKeyDown(Key::Space)) return false;
    if (KeyTaken())
        LetGo(controller);
    else if (!cursor->ActiveSelf())
        ShowCursor(controller);
    else
        Take(controller);
    return true;
}

// On the hinted block while a hint shows, else on the first block still to be played.
void InputHandle::ShowCursor(GamePlayController& controller) {
    Cell* start = controller.isHint && Playable(controller.cellHelp) ? controller.cellHelp : nullptr;
    for (size_t r = 0; r < controller.gridCell.size() && !start; ++r)
        for (Cell* c : controller.gridCell[r])
            if (!start && Playable(c)) start = c;
    if (!start && !cursorCell) start = controller.GetCell(0, 0);
    if (start) cursorCell = start;
    if (!cursorCell) return;
    cursor->SetColor(kFree);
    cursor->SetActive(true);
}

// To the nearest block still to be played that way, keeping to the row or column when it can;
// with none that way the cursor stays.
void InputHandle::MoveCursor(Direction dir, const GamePlayController& controller) {
    const ArrowKey& a = ArrowOf(dir);
    Cell* best = nullptr;
    int bestScore = std::numeric_limits<int>::max(), bestAcross = 0;
    for (const auto& line : controller.gridCell) {
        for (Cell* c : line) {
            if (!Playable(c) || c == cursorCell) continue;
            const int dr = c->row - cursorCell->row, dc = c->column - cursorCell->column;
            const int along = dr * a.dRow + dc * a.dColumn;
            if (along <= 0) continue;
            const int across = std::abs(dr * a.dColumn + dc * a.dRow);
            const int score = along + 2 * across;
            if (score < bestScore || (score == bestScore && across < bestAcross)) {
                best = c;
                bestScore = score;
                bestAcross = across;
            }
        }
    }
    if (best) cursorCell = best;
}

void InputHandle::Take(GamePlayController& controller) {
    // A played block takes nothing, as a press on it shows nothing.
    if (!Playable(cursorCell)) return;
    cell = cursorCell;
    keyTaken = true;
    cursor->SetColor(kTaken);
    controller.TapDown(cell);
}

void InputHandle::SwipeTaken(Direction dir, GamePlayController& controller) {
    Cell* taken = cell;
    cell = nullptr;
    keyTaken = false;
    cursor->SetColor(kFree);
    controller.GetDirection(taken, AngleOfDirection(dir));
}

void InputHandle::LetGo(GamePlayController& controller) {
    if (!KeyTaken()) return;
    Cell* taken = cell;
    cell = nullptr;
    keyTaken = false;
    cursor->SetColor(kFree);
    controller.TapUp(taken);
}

void InputHandle::PlaceCursor(const GamePlayController& controller) {
    const bool hintCame = controller.isHint && !hintSeen;
    hintSeen = controller.isHint;
    if (!cursor->ActiveSelf() || !cursorCell) return;
    if (hintCame && !KeyTaken() && Playable(controller.cellHelp)) cursorCell = controller.cellHelp;
    cursor->SetPosition(cursorCell->Position());
    if (controller.tfContainerMap) cursor->SetLocalScale(controller.tfContainerMap->LossyScale());
}

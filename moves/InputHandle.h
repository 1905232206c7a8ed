#pragma once
// Turns the pointer's press and release on the game-play screen into a press on a block and, on
// release, a tap or a swipe angle for the controller. Only the press and the release matter.
//
// The keyboard plays through the same calls: the arrows move a cursor over the blocks still to be
// played, Enter or Space takes the block under it (the press), an arrow then swipes it that way
// and Enter, Space or the back key lets it go (the release without a drag). U or Ctrl+Z, R and H
// press undo, restart and hint. The cursor stays hidden until a key asks for it, hides when the
// pointer goes down and moves to the hinted block when a hint comes up. Keys wait whenever the
// pointer would: a popup, a notice, the How to Play panel or a full-screen ad.
#include <cstdint>
#include <functional>

#include "rules/Direction.h"
#include "engine/Math.h"
#include "engine/Node.h"

class Cell;
class GamePlayController;
namespace engine {
class Input;
class Sprite;
}  // namespace engine

class InputHandle : public engine::Node {
public:
    static constexpr float kDragThreshold = 0.25f;
    static constexpr float kRadToDeg = 57.29578f;
    // The open screen's handler, or none.
    static InputHandle* instance;

    uint32_t touchInputMask = 0;
    engine::Node* hit = nullptr;
    engine::Vec2 vt1;
    engine::Vec2 vt2;
    // Something over the screen takes the press (a full-screen ad, a notice, the How to Play
    // panel): set by the screen that makes the handler; none, nothing covers the board.
    std::function<bool()> boardCovered;

    InputHandle();
    ~InputHandle() override;

    static bool isActiveCell(const Cell* cell);
    static float AngleInRadian(engine::Vec2 from, engine::Vec2 to);
    static float AngleInDeg(engine::Vec2 from, engine::Vec2 to);
    // The swipe angle of a direction, in degrees, as a drag that way gives it.
    static float AngleOfDirection(Direction dir);

    const Cell* HeldCell() const { return cell; }
    // The keyboard's cursor: the cell under it, or none while it is hidden.
    const Cell* CursorCell() const;
    // The held block was taken by a key (not pressed by the pointer).
    bool KeyTaken() const { return cell && keyTaken; }
    // The back key lets a block taken by a key go instead of reaching the screen.
    bool TakesBackKey() const;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Cell* cell = nullptr;
    bool keyTaken = false;
    Cell* cursorCell = nullptr;
    engine::Sprite* cursor = nullptr;
    bool hintSeen = false;  // a hint was showing in the last frame

    bool BoardTakesInput(const GamePlayController* controller) const;
    engine::Vec2 WorldPoint(engine::Vec2 screen);
    void HandlePointer(engine::Input& input);
    void Press(engine::Vec2 screen);
    void Release(engine::Vec2 screen);

    // --- keyboard
    void HandleKeys(const engine::Input& input, GamePlayController& controller);
    bool HandleCursorKeys(const engine::Input& input, GamePlayController& controller);
    void ShowCursor(GamePlayController& controller);
    void MoveCursor(Direction dir, const GamePlayController& controller);
    void Take(GamePlayController& controller);
    void SwipeTaken(Direction dir, GamePlayController& controller);
    void LetGo(GamePlayController& controller);
    // Follows the board's scale, and goes to the hinted block when a hint comes up.
    void PlaceCursor(const GamePlayController& controller);
};

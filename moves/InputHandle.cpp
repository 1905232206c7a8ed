#include "moves/InputHandle.h"

#include <cmath>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "engine/Sprite.h"

namespace {

constexpr float kBoardPixels = 128;  // the painter's pixels per board cell
// Above the pieces stacked on a block, below the hint marker and the direction arrow.
constexpr int kCursorOrder = 150;

}  // namespace

InputHandle* InputHandle::instance = nullptr;

InputHandle::InputHandle() : touchInputMask(1u << Cell::kLayer) {
    SetName("InputHandle");
    cursor = CreateChild<engine::Sprite>("KeyCursor", "key_cursor");
    cursor->SetPixelsPerUnit(kBoardPixels);
    cursor->SetSortingOrder(kCursorOrder);
    cursor->SetActive(false);
}

InputHandle::~InputHandle() {
    if (instance == this) instance = nullptr;
}

void InputHandle::Awake() { instance = this; }

void InputHandle::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool InputHandle::isActiveCell(const Cell* c) { return IsBlock(c->typeTile); }

float InputHandle::AngleInRadian(engine::Vec2 from, engine::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

float InputHandle::AngleInDeg(engine::Vec2 from, engine::Vec2 to) { return AngleInRadian(from, to) * kRadToDeg; }

bool InputHandle::BoardTakesInput(const GamePlayController* controller) const {
    if (!controller || controller->popupShow != PopupShow::none) return false;
    // A press over a full-screen ad, a notice or the How to Play panel belongs to it.
    return !(boardCovered && boardCovered());
}

bool InputHandle::TakesBackKey() const { return KeyTaken() && BoardTakesInput(GamePlayController::gamePlayController); }

void InputHandle::Update(float) {
    GamePlayController* controller = GamePlayController::gamePlayController;
    if (!controller || controller->popupShow != PopupShow::none) return;
    engine::Input& input = GetApp()->GetInput();
    // Without a press, a release or a key, a hidden cursor and a hint as it was leave nothing to do:
    // most frames skip asking what covers the board.
    if (!input.GetPointerDown() && !input.GetPointerUp() && !input.AnyKeyDown() && !cursor->ActiveSelf() &&
        hintSeen == controller->isHint)
        return;
    if (!BoardTakesInput(controller)) return;
    HandlePointer(input);
    HandleKeys(input, *controller);
    PlaceCursor(*controller);
}

void InputHandle::HandlePointer(engine::Input& input) {
    if (input.GetPointerDown()) {
        // The pointer is playing: the cursor gives way unless it holds a block.
        if (!KeyTaken()) cursor->SetActive(false);
        Press(input.PointerDownPosition());
        if (!cell) return;
    }
    if (input.GetPointerUp() && cell && !keyTaken) Release(input.PointerUpPosition());
}

engine::Vec2 InputHandle::WorldPoint(engine::Vec2 screen) { return GetApp()->MainCamera().ScreenToWorld(screen).XY(); }

void InputHandle::Press(engine::Vec2 screen) {
    const engine::Vec2 point = WorldPoint(screen);
    hit = GetApp()->HitTest(point, touchInputMask);
    if (!hit || cell) return;
    Cell* pressed = dynamic_cast<Cell*>(hit);
    if (!pressed || !isActiveCell(pressed)) {
        cell = nullptr;
        return;
    }
    cell = pressed;
    keyTaken = false;
    GamePlayController::gamePlayController->TapDown(cell);
    vt1 = point;
}

void InputHandle::Release(engine::Vec2 screen) {
    vt2 = WorldPoint(screen);
    GamePlayController& controller = *GamePlayController::gamePlayController;
    if (engine::Vec2::Distance(vt1, vt2) >= kDragThreshold) {
        controller.GetDirection(cell, AngleInDeg(vt1, vt2));
    } else {
        controller.TapUp(cell);
    }
    cell = nullptr;
}

#include "moves/InputHandle.h"

#include <cmath>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "play/PlayServices.h"

InputHandle::InputHandle() : touchInputMask(1u << Cell::kLayer) { SetName("InputHandle"); }

bool InputHandle::isActiveCell(const Cell* c) { return IsBlock(c->typeTile); }

float InputHandle::AngleInRadian(engine::Vec2 from, engine::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

float InputHandle::AngleInDeg(engine::Vec2 from, engine::Vec2 to) { return AngleInRadian(from, to) * kRadToDeg; }

void InputHandle::Update(float) {
    GamePlayController* controller = GamePlayController::gamePlayController;
    if (!controller || controller->popupShow != PopupShow::none) return;
    // A press over a full-screen ad or a notice belongs to it.
    if (PlayServices::Get().IsShowingFullScreenAd() || PlayServices::Get().IsNoticeShown()) return;
    engine::Input& input = GetApp()->GetInput();
    if (input.GetPointerDown()) {
        Press(input.PointerDownPosition());
        if (!cell) return;
    }
    if (input.GetPointerUp() && cell) Release(input.PointerUpPosition());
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

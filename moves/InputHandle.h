#pragma once
// Turns the pointer's press and release on the game-play screen into a press on a block and, on
// release, a tap or a swipe angle for the controller. Only the press and the release matter.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Node.h"

class Cell;

class InputHandle : public engine::Node {
public:
    static constexpr float kDragThreshold = 0.25f;
    static constexpr float kRadToDeg = 57.29578f;

    uint32_t touchInputMask = 0;
    engine::Node* hit = nullptr;
    engine::Vec2 vt1;
    engine::Vec2 vt2;

    InputHandle();

    static bool isActiveCell(const Cell* cell);
    static float AngleInRadian(engine::Vec2 from, engine::Vec2 to);
    static float AngleInDeg(engine::Vec2 from, engine::Vec2 to);

    const Cell* HeldCell() const { return cell; }

protected:
    void Update(float dt) override;

private:
    Cell* cell = nullptr;
    engine::Vec2 WorldPoint(engine::Vec2 screen);
    void Press(engine::Vec2 screen);
    void Release(engine::Vec2 screen);
};

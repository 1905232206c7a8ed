// The turn table, and the short flash of the direction arrow after every swipe that is weighed.
#include "play/DirectionMarker.h"

#include "board/Cell.h"
#include "board/GamePlayController.h"

namespace {

constexpr float kFlashTime = 0.5f;

}  // namespace

std::optional<float> DirectionMarker::AngleOf(Direction dir) {
    switch (dir) {
        case Direction::left: return 180.0f;
        case Direction::top: return 90.0f;
        case Direction::right: return 0.0f;
        case Direction::bottom: return 270.0f;
    }
    return std::nullopt;
}

void DirectionMarker::Turn(engine::Node& marker, Direction dir) {
    if (const std::optional<float> angle = AngleOf(dir)) marker.SetLocalRotation(*angle);
}

// Earlier flashes are not stopped: the first to end hides the arrow, even under a later one.
engine::Routine GamePlayController::SetEffectDir(Cell* c, Direction dir, bool /*isHint*/) {
    if (!tfEffectDir || !c) co_return;
    tfEffectDir->SetActive(false);
    tfEffectDir->SetPosition(c->Position());
    tfEffectDir->SetLocalScale(tfContainerMap->LossyScale());
    tfEffectDir->SetActive(true);
    DirectionMarker::Turn(*tfEffectDir, dir);
    co_await engine::Wait(kFlashTime);
    tfEffectDir->SetActive(false);
}

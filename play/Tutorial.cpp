// The first level's demonstration: a hand presses the block at (1, 0) and drags it right, again and
// again, while the level's other blocks are held, until the first legal move.
#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/Tween.h"
#include "settings/Setting.h"

namespace {

// The demonstration is tied to the first level's layout: if that level's blocks move, this cell
// and the held ones must move with them.
const Index kTaughtCell{1, 0};
const Index kHeldCells[] = {{0, 2}, {2, 3}, {3, 1}};

constexpr float kPause = 0.5f;
constexpr float kHandStartScale = 1.35f;
constexpr float kHandAbove = 1.0f;  // world units above the block where the hand comes in
constexpr float kFadeInTime = 0.1f;
constexpr float kPressTime = 0.75f;
constexpr float kFadeOutDelay = 1.0f;
constexpr float kFadeOutTime = 0.5f;
constexpr float kDragDelay = 0.6f;
constexpr float kDragTime = 1.0f;
constexpr float kDragLength = 2.0f;

}  // namespace

// A save without HELP_GAME reads as 1, so a new player gets the demonstration. Undo and restart
// ignore presses while this is true.
bool GamePlayController::TutorialPending() const {
    return numberLevel == 0 && Setting::GetInPrefab(Setting::HELP_GAME, 1) == 1;
}

void GamePlayController::Tutorial() {
    // Each pass of the hand comes back through here, so the loop stops once HELP_GAME no longer
    // reads 1.
    if (!TutorialPending() || !objHand) return;
    HoldTutorialCells(true);
    Cell* taught = GetCell(kTaughtCell);
    if (!taught) return;
    engine::DelayedCall(*objHand, kPause, [this, taught] { TutorialPress(taught); });
}

void GamePlayController::TutorialPress(Cell* taught) {
    const engine::Vec3 at = taught->Position();
    objHand->SetLocalScale(kHandStartScale);
    objHand->SetActive(true);
    objHand->SetPosition({at.x, at.y + kHandAbove, 0});
    engine::TweenFade(*objHand, 1, kFadeInTime);
    engine::TweenScale(*objHand, 1, kPressTime);
    engine::TweenMove(*objHand, at, kPressTime).OnComplete([this, taught] { TutorialDrag(taught); });
}

void GamePlayController::TutorialDrag(Cell* taught) {
    const engine::Vec3 at = taught->Position();
    engine::TweenFade(*objHand, 0, kFadeOutTime).SetDelay(kFadeOutDelay);
    // The drag runs from 0.6 to 1.6 seconds and the fade from 1.0 to 1.5, so the hand has vanished
    // before it is switched off and the next pass begins.
    engine::TweenMove(*objHand, {at.x + kDragLength, at.y, 0}, kDragTime).SetDelay(kDragDelay).OnComplete([this] {
        objHand->SetActive(false);
        Tutorial();
    });
}

void GamePlayController::EndTutorial() {
    if (objHand) {
        objHand->SetActive(false);
        // A move left running would call the next step of the demonstration when it completes.
        engine::KillTweens(*objHand);
    }
    HoldTutorialCells(false);
}

void GamePlayController::HoldTutorialCells(bool held) {
    for (const Index& at : kHeldCells) {
        // Here isActived set to true means held. A cell the board does not have is skipped.
        if (Cell* c = GetCell(at)) c->isActived = held;
    }
}

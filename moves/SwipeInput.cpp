// Presses, releases and swipes on the board, with the tutorial and hint gates.
#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "settings/Setting.h"

// While a hint shows, only the hinted block answers.
bool GamePlayController::HintBlocks(const Cell* c) const { return isHint && c != cellHelp; }

void GamePlayController::TapDown(Cell* c) {
    if (HintBlocks(c) || c->isActived) return;
    c->TapDown();
}

void GamePlayController::TapUp(Cell* c) {
    if (HintBlocks(c) || c->isActived) return;
    c->TapUp();
    PlayGameSound(services, TypeSound::tapUp);
}

// Each range leaves out its lower bound and takes in its upper one: 45 is right, 135 is top, -45
// is bottom. What remains, such as 180 or -135, is left.
Direction GamePlayController::DirectionOfAngle(float angle) {
    if (angle > -45 && angle <= 45) return Direction::right;
    if (angle > 45 && angle <= 135) return Direction::top;
    if (angle > -135 && angle <= -45) return Direction::bottom;
    return Direction::left;
}

void GamePlayController::GetDirection(Cell* c, float angle) {
    cell = c;
    if (c->isActived || isComplete) return;
    dirStart = dirMove = DirectionOfAngle(angle);
    // While the tutorial is pending only a swipe to the right counts; another one just releases
    // the block.
    if (dirStart != Direction::right && TutorialPending()) {
        c->TapUp();
        return;
    }
    // A wrong block or direction leaves the hint showing, because this returns before the hint is
    // cleared below.
    if (isHint && (c != cellHelp || dirStart != dirHelp)) {
        PlayGameSound(services, TypeSound::tapUp);
        c->TapUp();
        return;
    }
    if (CheckDirectionMove(c)) {
        if (TutorialPending()) {
            Setting::SetInPrefab(Setting::HELP_GAME, 0);
            EndTutorial();
        }
        // Only an accepted move takes a new number; refused swipes use none up.
        ++step;
        HandleActive(c);
        // A move that follows a hint is not the player's own.
        if (!isStartGame && !isHint) isStartGame = true;
        if (CheckGameComplete()) StartRoutine(ShowGameComplete());
    } else {
        c->TapUp();
        PlayGameSound(services, TypeSound::noMove);
        HandleInActive(c);
    }
    // The hinted swipe uses up the hint, whether the move went through or was refused.
    if (isHint) {
        isHint = false;
        if (tfEffectHint) tfEffectHint->SetActive(false);
    }
    // dirStart still holds the swiped direction, while the trace worked on dirMove.
    IECo = StartRoutine(SetEffectDir(c, dirStart, false));
}

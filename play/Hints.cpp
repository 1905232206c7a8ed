// Hints: the next step of the level's stored solution, shown on the board until it is swiped.
#include <optional>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "engine/Sprite.h"
#include "play/DirectionMarker.h"
#include "services/AppServices.h"
#include "settings/Setting.h"

namespace {

const std::string kQuestUseHint = Setting::QUEST + "UseHint";
constexpr float kBoardPixels = 128;  // the painter's pixels per board cell

// Above the cells and the pieces stacked on them.
enum Order : int { kOrderHint = 200, kOrderDir, kOrderHand };

engine::Sprite* MakeEffect(engine::Node& parent, const char* name, const char* picture, int order) {
    auto* s = parent.CreateChild<engine::Sprite>(name, picture);
    s->SetPixelsPerUnit(kBoardPixels);
    s->SetSortingOrder(order);
    s->SetActive(false);
    return s;
}

// A step can be shown only on a block still to be played; anything else would leave the board
// waiting for a swipe nobody can make.
bool CanShow(const Cell* c) { return c && c->typeCell == GridType::normal && IsBlock(c->typeTile) && !c->isActived; }

}  // namespace

void GamePlayController::SetupHintEffects() {
    tfEffectHint = MakeEffect(*this, "tfEffectHint", "hint_marker", kOrderHint);
    tfEffectDir = MakeEffect(*this, "tfEffectDir", "dir_arrow", kOrderDir);
    auto* hand = MakeEffect(*this, "objHand", "tutorial_hand", kOrderHand);
    hand->SetAlpha(0);  // the first demonstration fades it in like every later one
    objHand = hand;
}

bool GamePlayController::CheckIndexCell(IndexHelp entry) { return !entry.IsBlank(); }

std::optional<size_t> GamePlayController::NextHelpStep() const {
    for (size_t i = static_cast<size_t>(indexHelp); i < level.listHelp.size(); ++i) {
        if (CheckIndexCell(level.listHelp[i])) return i;
    }
    return std::nullopt;
}

void GamePlayController::Btn_Hint() {
    if (TutorialPending() || isComplete) return;
    PlayGameSound(services, TypeSound::button);
    if (Setting::GetInPrefab(Setting::HINT, 0) <= 0) return;
    if (isStartGame) {
        services->Notify("Please restart the game!");
        return;
    }
    if (isHint) return;
    // Looked up before anything is spent: a request that finds no step to show costs nothing.
    const std::optional<size_t> next = NextHelpStep();
    Cell* target = next ? GetCell(level.listHelp[*next].index) : nullptr;
    if (!CanShow(target)) {
        PlayGameSound(services, TypeSound::noMove);
        return;
    }
    isHint = true;
    Setting::SetInPrefab(kQuestUseHint, Setting::GetInPrefab(kQuestUseHint, 0) + 1);
    UpdateHint(-1);
    indexCell = level.listHelp[*next];
    indexHelp = static_cast<int>(*next) + 1;
    cellHelp = target;
    dirHelp = indexCell.dir;
    SetEffectHint(cellHelp, dirHelp);
}

void GamePlayController::SetEffectHint(Cell* c, Direction dir) {
    if (!tfEffectHint || !c) return;
    tfEffectHint->SetPosition(c->Position());
    tfEffectHint->SetLocalScale(tfContainerMap->LossyScale());
    DirectionMarker::Turn(*tfEffectHint, dir);
    tfEffectHint->SetActive(true);
}

void GamePlayController::UpdateHintReward() { UpdateHint(1); }

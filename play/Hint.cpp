#include "play/Hint.h"

#include <algorithm>
#include <string>

#include "board/GamePlayController.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "settings/Setting.h"

namespace {

// The badge overlaps the icon's upper right corner a little.
constexpr engine::Vec2 kCorner = engine::layout::kTopRight;
constexpr engine::Vec2 kBadgeSize{48, 48};
constexpr engine::Vec2 kBadgeOverlap{6, 6};
constexpr float kBadgeFont = 26;

}  // namespace

Hint::Hint() {
    SetName("Btn_Hint");
    SetPicture(sHint);
    objNumberHint = engine::layout::Place(
        engine::layout::AddPicture(*this, "objNumberHint", "hint_badge", {}, {}), kBadgeOverlap, kBadgeSize, kCorner);
    txtNumberHint = engine::layout::AddCaption(*objNumberHint, "txtNumberHint", "", {.size = kBadgeFont, .bold = true});
    txtNumberHint->SetWrap(false);
    onClick.AddListener([] {
        if (GamePlayController* controller = GamePlayController::gamePlayController) controller->Btn_Hint();
    });
}

void Hint::Awake() { SetHint(Setting::GetInPrefab(Setting::HINT, 0)); }

void Hint::SetHint(int value) {
    // The count after a hint used or one more earned, for the page to render ahead.
    if (value > 1) txtNumberHint->Foresee(std::to_string(value - 1));
    txtNumberHint->Foresee(std::to_string(std::max(value, 0) + 1));
    if (value <= 0) {
        objNumberHint->SetActive(false);
        imgIcon->SetPicture(sNoHint);
        return;
    }
    objNumberHint->SetActive(true);
    txtNumberHint->SetText(std::to_string(value));
    imgIcon->SetPicture(sHint);
}

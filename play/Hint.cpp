#include "play/Hint.h"

#include "board/GamePlayController.h"
#include "engine/Text.h"
#include "settings/Setting.h"

namespace {

// The badge overlaps the icon's upper right corner a little.
constexpr engine::Vec2 kCorner{1, 1};
constexpr engine::Vec2 kBadgeSize{48, 48};
constexpr engine::Vec2 kBadgeOverlap{6, 6};
constexpr float kBadgeFont = 26;

}  // namespace

Hint::Hint() {
    SetName("Btn_Hint");
    picture = sHint;
    objNumberHint = CreateChild<engine::Image>("objNumberHint", "hint_badge");
    objNumberHint->SetAnchors(kCorner, kCorner);
    objNumberHint->pivot = kCorner;
    objNumberHint->sizeDelta = kBadgeSize;
    objNumberHint->anchoredPosition = kBadgeOverlap;
    objNumberHint->raycastTarget = false;
    txtNumberHint = objNumberHint->CreateChild<engine::Text>("txtNumberHint");
    txtNumberHint->Stretch();
    txtNumberHint->color = engine::Color::White();
    txtNumberHint->fontSize = kBadgeFont;
    txtNumberHint->bold = true;
    txtNumberHint->wrap = false;
    onClick.AddListener([] {
        if (GamePlayController* controller = GamePlayController::gamePlayController) controller->Btn_Hint();
    });
}

void Hint::Awake() { SetHint(Setting::GetInPrefab(Setting::HINT, 0)); }

void Hint::SetHint(int value) {
    if (value <= 0) {
        objNumberHint->SetActive(false);
        imgIcon->picture = sNoHint;
        return;
    }
    objNumberHint->SetActive(true);
    txtNumberHint->SetText(std::to_string(value));
    imgIcon->picture = sHint;
}

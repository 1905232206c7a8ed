#pragma once
// The hint button of the game-play screen: its icon says whether a hint is left, its badge how
// many. Pressing it asks the screen's controller for a hint. The screen's layout places it:
//   controller.hint = bottomBar->CreateChild<Hint>("Btn_Hint");
//   controller.hint->SetHint(Setting::GetInPrefab(Setting::HINT, 0));
// Its own picture is the icon; the badge and its count are children that follow its size.
#include <string>

#include "engine/Button.h"

namespace engine {
class Text;
}

class Hint : public engine::Button {
public:
    engine::Image* imgIcon = this;
    std::string sHint = "btn_hint";
    std::string sNoHint = "btn_hint_empty";
    engine::Image* objNumberHint = nullptr;
    engine::Text* txtNumberHint = nullptr;

    Hint();

    // 0 or less: the empty icon and no badge; otherwise the count in the badge.
    void SetHint(int value);

protected:
    void Awake() override;
};

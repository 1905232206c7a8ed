/*
 * Feeds two fixed looks to one setter, which changes size, colour and label at once and animates
 * just the icon's scale. The label and icon may be absent, but rtBtn and imgBtn must be set.
 */
#include "progress/ButtonMenu.h"

#include "engine/Tween.h"

void ButtonMenu::Show() { Set(kShownSize, showColor, {0, 28}, 1.25f, true); }

void ButtonMenu::Hide() { Set(kHiddenSize, hideColor, {0, 10}, 0.8f, false); }

void ButtonMenu::Set(engine::Vec2 size, engine::Color color, engine::Vec2 iconAt, float iconScale, bool label) {
    rtBtn->SetSizeDelta(size);
    imgBtn->SetColor(color);
    if (objLabel) objLabel->SetActive(label);
    if (!rtIcon) return;
    rtIcon->SetAnchoredPosition(iconAt);
    // A press during the last change's scaling takes over from it.
    engine::KillTweens(*rtIcon);
    // An icon that is not live yet takes its scale directly, without an animation.
    if (rtIcon->IsLive()) {
        engine::TweenScale(*rtIcon, iconScale, timeScale).SetDecorative();
    } else {
        rtIcon->SetLocalScale(iconScale);
    }
}

/*
 * Bounces a button through a helper node that listens to its clicks and scales its parent.
 */
#include "shell/OnClickButton.h"

#include "engine/Tween.h"

OnClickButton* OnClickButton::Attach(engine::Button& button) {
    auto* bounce = button.CreateChild<OnClickButton>("OnClickButton");
    button.onClick.AddListener([bounce] { bounce->OnClick(); });
    return bounce;
}

// Two yoyo loops of 0.125 s: up to 1.25, then back, 0.25 s in all.
void OnClickButton::OnClick() {
    if (!Parent()) return;
    // No curve of its own: the tweens' default.
    engine::TweenScale(*Parent(), scaleVT, time).SetLoops(2, engine::LoopType::Yoyo);
}

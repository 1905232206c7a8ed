#pragma once
// The click bounce of a button: a child of the button that grows it to scaleVT and back.
//   OnClickButton::Attach(*button);   // bounces on every click
#include "engine/Button.h"
#include "engine/Math.h"
#include "engine/Node.h"

class OnClickButton : public engine::Node {
public:
    engine::Vec3 scaleVT{1.25f, 1.25f, 1.25f};

    static OnClickButton* Attach(engine::Button& button);
    // Bounces the button this belongs to (its parent).
    void OnClick();

private:
    float time = 0.125f;
};

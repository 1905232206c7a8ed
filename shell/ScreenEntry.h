#pragma once
// Put one in a screen's scene: at creation it opens the launch doors if they still wait for the
// first screen; at start it lets the hub take its loading overlay down.
#include "engine/Node.h"

class ScreenEntry : public engine::Node {
protected:
    void Awake() override;
    void Start() override;
};

#pragma once
// Put one in a screen's scene: at creation it opens the launch doors if they still wait for the
// first screen; at start it lets the hub take its loading overlay down.
#include "engine/Node.h"

class AppServices;

class ScreenEntry : public engine::Node {
public:
    AppServices* services = nullptr;  // the screen's

protected:
    void Awake() override;
    void Start() override;
};

#pragma once
// One pack button on the home screen's pack list, showing how far the player is in that pack and
// whether it is locked. Its node is named "Packs:<pack>".
#include "engine/Button.h"
#include "engine/Text.h"

class AppServices;

class Packs : public engine::Button {
public:
    AppServices* services = nullptr;  // the home screen's
    int pack = 0;
    engine::Node* objLock = nullptr;
    engine::Text* txtNumberlevel = nullptr;
    bool locked = true;
    engine::Image* imgProgress = nullptr;  // a bar filled to the pack's share of completed levels

    void SetPack();

protected:
    void Awake() override { SetPack(); }
    void OnClick() override;
};

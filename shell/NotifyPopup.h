#pragma once
// The notice popup: one message with an OK button. A notice asked for while one is up or still
// closing is dropped, not queued.
//   services.Notify("Not enought coin");   // a screen's, through the hub that holds the popup
#include <string>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"

class NotifyPopup : public engine::Canvas {
public:
    static constexpr int kSortingOrder = 40;

    engine::Image* objPopup = nullptr;
    engine::Text* txtNotify = nullptr;
    bool isShow = false;

    // Builds the popup (hidden) under parent: dimming panel, panel, txtNotify, button "BtnOK".
    static NotifyPopup* Create(engine::Node& parent);

    void ShowNotify(const std::string& text);
    void BtnOK();
};

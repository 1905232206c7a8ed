#pragma once
// The notice popup: one message with an OK button, over every screen. A notice asked for while one
// is up or still closing is dropped, not queued.
//   Velk_Lib::velk_Lib->notify->ShowNotify("Not enought coin");
#include <string>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"

class NotifyPopup : public engine::Canvas {
public:
    static constexpr int kSortingOrder = 40;
    static constexpr float kShowTime = 0.5f;

    engine::Image* objPopup = nullptr;
    engine::Text* txtNotify = nullptr;
    bool isShow = false;

    // Builds the popup, hidden, under parent: a dimming panel that takes the presses meant for the
    // screen below, the panel objPopup with txtNotify and the button "BtnOK".
    static NotifyPopup* Create(engine::Node& parent);

    void ShowNotify(const std::string& text);
    void BtnOK();
};

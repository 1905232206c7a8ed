#pragma once
// One button of the home screen's menu bar. The button is its own rectangle and background; while
// highlighted it is wider, coloured showColor, its icon raised and enlarged and its page name shown.
#include "engine/Button.h"

class ButtonMenu : public engine::Button {
public:
    static constexpr engine::Vec2 kShownSize{198, 110};
    static constexpr engine::Vec2 kHiddenSize{130, 110};

    engine::RectNode* rtBtn = this;
    engine::Image* imgBtn = this;
    engine::RectNode* rtIcon = nullptr;
    engine::Color showColor = engine::Color::FromRgb(0x2f8fe0);
    engine::Color hideColor = engine::Color::FromRgb(0x1b4f7d);
    float timeScale = 0.125f;
    engine::Node* objLabel = nullptr;  // the page's name, under the raised icon

    void Show();
    void Hide();

private:
    void Set(engine::Vec2 size, engine::Color color, engine::Vec2 iconAt, float iconScale, bool label);
};

/*
 * Builds a canvas with a bar along the bottom edge and two buttons on it, wired to the
 * controller's restart and undo handlers.
 */
#include "play/BottomBar.h"

#include "board/GamePlayController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"

namespace {

engine::Button* AddButton(engine::Node& bar, const char* name, const char* picture, float x) {
    auto* button = bar.CreateChild<engine::Button>(name);
    button->picture = picture;
    button->anchoredPosition = {x, 0};
    button->sizeDelta = {BottomBar::kButtonSize, BottomBar::kButtonSize};
    return button;
}

}  // namespace

void BottomBar::Create(engine::Node& root, GamePlayController& controller) {
    auto* canvas = root.CreateChild<engine::Canvas>("CanvasGamePlay");
    auto* bar = canvas->CreateChild<engine::Image>("imgBottomBar", "bottom_bar");
    // Anchored to both sides, so a width of 0 below means the full width.
    bar->SetAnchors({0, 0}, {1, 0});
    bar->pivot = {0.5f, 0};
    bar->sizeDelta = {0, kHeight};
    bar->raycastTarget = false;
    // The listeners keep this pointer, so the controller must outlive the buttons.
    GamePlayController* board = &controller;
    AddButton(*bar, "Btn_Restart", "btn_restart", -110)->onClick.AddListener([board] { board->Btn_Restart(); });
    engine::Button* undo = AddButton(*bar, "Btn_Undo", "btn_undo", 110);
    undo->onClick.AddListener([board] { board->Btn_Undo(); });
    // Set before EffectBtnUndo, so that the call finds the button.
    controller.imgUndo = undo;
    controller.EffectBtnUndo();
}

#include "shell/NotifyPopup.h"

#include "engine/Button.h"
#include "engine/Tween.h"
#include "shell/SoundController.h"

namespace {

void Play(TypeSound sound) {
    if (SoundController::instance) SoundController::instance->PlaySound(sound);
}

engine::Image* AddPicture(engine::Node& parent, const char* name, const char* picture, engine::Vec2 at, engine::Vec2 size) {
    auto* image = parent.CreateChild<engine::Image>(name, picture);
    image->anchoredPosition = at;
    image->sizeDelta = size;
    return image;
}

engine::Text* AddLabel(engine::Node& parent, const char* name, float size, engine::Vec2 box) {
    auto* text = parent.CreateChild<engine::Text>(name);
    text->fontSize = size;
    text->color = engine::Color::White();
    text->bold = true;
    text->sizeDelta = box;
    return text;
}

}  // namespace

NotifyPopup* NotifyPopup::Create(engine::Node& parent) {
    auto* popup = parent.CreateChild<NotifyPopup>("NotifyPopup");
    popup->sortingOrder = kSortingOrder;
    popup->CreateChild<engine::Image>("imgDim", "panel_dim")->Stretch();
    popup->objPopup = AddPicture(*popup, "objPopup", "popup_panel_small", {0, 0}, {560, 360});
    popup->txtNotify = AddLabel(*popup->objPopup, "txtNotify", 40, {500, 180});
    popup->txtNotify->anchoredPosition = {0, 60};
    auto* ok = popup->objPopup->CreateChild<engine::Button>("BtnOK");
    ok->picture = "btn_bg_green";
    ok->anchoredPosition = {0, -100};
    ok->sizeDelta = {220, 88};
    AddLabel(*ok, "txtOK", 40, {220, 88})->SetText("OK");
    ok->onClick.AddListener([popup] { popup->BtnOK(); });
    popup->SetActive(false);
    return popup;
}

void NotifyPopup::ShowNotify(const std::string& text) {
    if (isShow) return;
    isShow = true;
    txtNotify->SetText(text);
    SetActive(true);
    objPopup->SetLocalScale(0.0f);
    Play(TypeSound::showpopup);
    engine::TweenScale(*objPopup, 1.0f, kShowTime).SetEase(engine::Ease::OutBack);
}

void NotifyPopup::BtnOK() {
    Play(TypeSound::button);
    engine::TweenScale(*objPopup, 0.0f, kShowTime).SetEase(engine::Ease::InBack).OnComplete([this] {
        isShow = false;
        SetActive(false);
    });
}

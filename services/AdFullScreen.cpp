#include "services/AdFullScreen.h"

#include "engine/App.h"
#include "engine/Canvas.h"

namespace {

// Actions are copied before they run: running one may dismiss the cover, which drops them.
void Run(const std::function<void()>& action) {
    std::function<void()> copy = action;
    if (copy) copy();
}

}  // namespace

AdFullScreen::AdFullScreen(const std::string& houseGame, int seconds)
    : countdownSeconds(seconds), secondsLeft(seconds) {
    Stretch();
    color = engine::Color{0.02f, 0.03f, 0.08f, 0.92f};

    auto* ad = CreateChild<engine::Image>("AdPicture", "ad_full_" + houseGame);
    ad->sizeDelta = {engine::kLayoutWidth, engine::kLayoutHeight};
    ad->raycastTarget = false;

    btnCloseAd = ad->CreateChild<engine::Button>("BtnCloseAd");
    btnCloseAd->picture = "btn_close";
    btnCloseAd->SetAnchors({1, 1}, {1, 1});
    btnCloseAd->pivot = {1, 1};
    btnCloseAd->anchoredPosition = {-24, -24};
    btnCloseAd->sizeDelta = {88, 88};
    btnCloseAd->onClick.AddListener([this] { Run(onClose); });

    if (seconds <= 0) return;
    txtCountdown = ad->CreateChild<engine::Text>("txtCountdown", std::to_string(seconds));
    // Beside the close button, clear of the picture's own "AD" tag.
    txtCountdown->SetAnchors({1, 1}, {1, 1});
    txtCountdown->pivot = {1, 1};
    txtCountdown->anchoredPosition = {-124, -24};
    txtCountdown->sizeDelta = {96, 88};
    txtCountdown->fontSize = 64;
    txtCountdown->bold = true;
    txtCountdown->color = engine::Color::White();
}

void AdFullScreen::StartCountdown() {
    if (countdownSeconds > 0) StartRoutine(RunCountdown());
}

void AdFullScreen::Dismiss() {
    onClose = nullptr;
    onWatched = nullptr;
    StopAllRoutines();
    SetActive(false);
    Destroy();
}

void AdFullScreen::Update(float) {
    if (backPending || !btnCloseAd->ActiveInHierarchy() || !GetApp()->GetInput().BackPressed()) return;
    backPending = true;
    StartRoutine(CloseNextFrame());
}

engine::Routine AdFullScreen::CloseNextFrame() {
    co_await engine::NextFrame();
    Run(onClose);
}

engine::Routine AdFullScreen::RunCountdown() {
    for (secondsLeft = countdownSeconds; secondsLeft > 0; --secondsLeft) {
        txtCountdown->SetText(std::to_string(secondsLeft));
        co_await engine::Wait(1.0f);
    }
    txtCountdown->SetText("0");
    Run(onWatched);
}

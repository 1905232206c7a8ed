/*
 * Lays out the cover and turns presses, the back key and the countdown into calls of onClose or
 * onWatched. It doesn't take itself down when either fires: AdUnit sets both actions, and its
 * handler calls Dismiss. StartCountdown has to follow construction, once the node is live.
 */
#include "services/AdFullScreen.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"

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
    SetColor(engine::Color{0.02f, 0.03f, 0.08f, 0.92f});

    namespace layout = engine::layout;
    auto* ad = layout::AddPicture(*this, "AdPicture", "ad_full_" + houseGame, {0, 0},
                                  {engine::kLayoutWidth, engine::kLayoutHeight});

    btnCloseAd = layout::Anchor(layout::AddButton(*ad, "BtnCloseAd", "btn_close", {-24, -24}, {88, 88},
                                                  [this] { Run(onClose); }),
                                layout::kTopRight);

    // Without a countdown txtCountdown stays null, and AdNetwork::DumpState tells an interstitial
    // from a rewarded video by that.
    if (seconds <= 0) return;
    // Beside the close button, clear of the picture's own "AD" tag.
    txtCountdown = layout::Anchor(layout::AddText(*ad, "txtCountdown", std::to_string(seconds),
                                                  {.size = 64, .bold = true}, {-124, -24}, {96, 88}),
                                  layout::kTopRight);
}

void AdFullScreen::StartCountdown() {
    if (countdownSeconds > 0) StartRoutine(RunCountdown());
}

// Clearing the actions first means a cover taken down this way reports neither a close nor a
// watched end. Destroy comes last, as the node lives until the frame ends.
void AdFullScreen::Dismiss() {
    onClose = nullptr;
    onWatched = nullptr;
    StopAllRoutines();
    SetActive(false);
    Destroy();
}

void AdFullScreen::Update(float) {
    // Once backPending is set it stays set, so repeated key presses can't start a second
    // CloseNextFrame.
    if (backPending || !btnCloseAd->ActiveInHierarchy() || !GetApp()->GetInput().BackPressed()) return;
    backPending = true;
    StartRoutine(CloseNextFrame());
}

engine::Routine AdFullScreen::CloseNextFrame() {
    co_await engine::NextFrame();
    Run(onClose);
}

engine::Routine AdFullScreen::RunCountdown() {
    // With 5 seconds the text shows 5, 4, 3, 2, 1 for a second each, then 0 as onWatched runs.
    // Dismiss stops this routine, so an early close never reaches onWatched.
    for (secondsLeft = countdownSeconds; secondsLeft > 0; --secondsLeft) {
        txtCountdown->SetText(std::to_string(secondsLeft));
        co_await engine::Wait(1.0f);
    }
    txtCountdown->SetText("0");
    Run(onWatched);
}

#pragma once
// The cover of a full-screen house ad: a dark backdrop over the whole canvas that takes every press,
// the ad's picture in the 720 × 1280 area, and the close button BtnCloseAd. A rewarded video adds a
// countdown of whole seconds (txtCountdown); watched to its end, it calls onWatched. The back key
// does what the close button does while the button shows; the cover closes in the next frame, so
// no screen takes the same key press for its own back action once the ad has gone.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class AdFullScreen : public engine::Image {
public:
    // countdownSeconds 0: no countdown (an interstitial).
    AdFullScreen(const std::string& houseGame, int countdownSeconds);

    std::function<void()> onClose;    // the close button, or the back key
    std::function<void()> onWatched;  // the countdown reached 0

    // Starts the countdown (needs the cover to be live and shown).
    void StartCountdown();
    // Off the screen at once, its actions and countdown dropped; destroyed at the end of the frame.
    void Dismiss();

    int SecondsLeft() const { return secondsLeft; }
    engine::Button* CloseButton() const { return btnCloseAd; }
    engine::Text* Countdown() const { return txtCountdown; }

protected:
    void Update(float dt) override;

private:
    int countdownSeconds;
    int secondsLeft;
    engine::Button* btnCloseAd = nullptr;
    engine::Text* txtCountdown = nullptr;

    bool backPending = false;

    engine::Routine RunCountdown();
    engine::Routine CloseNextFrame();
};

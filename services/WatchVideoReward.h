#pragma once
// The game-play screen's video offer: once shown, it offers coins or a hint for a rewarded video,
// whichever the player is short of, and pulses that icon. Clicked, it asks for a video and hides;
// a video watched to its end pays 10 coins or 1 hint.
//
// The screen places it hidden, binds it and shows it when a video is available; the choice is made
// the first time it is shown (its start-time step), once per screen.
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/TypeReward.h"
#include "services/VideoOffer.h"

class WatchVideoReward : public VideoOffer {
public:
    static constexpr int kCoinReward = 10;
    static constexpr int kHintReward = 1;

    TypeReward type = TypeReward::Coin;
    engine::Image* objCoin = nullptr;
    engine::Image* objHint = nullptr;
    // What a watched video pays, under the icon.
    engine::Text* txtReward = nullptr;

    // Builds its two icons (objCoin, objHint) and its label on a 120 × 120 transparent button.
    WatchVideoReward();

    void OnClick() override;
    void Reward() override;
    void CloseVideo() override {}

protected:
    void Start() override { ShowWatchVideoReward(); }

private:
    void ShowWatchVideoReward();
};

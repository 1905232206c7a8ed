#pragma once
// The "+" painted on the game-play screen's coin counter, as a button: with a rewarded video
// loaded it plays one for coins (what the coin offer pays); with none it sends the player to the
// quest board in a notice (so it does in a run without ads).
#include "services/VideoOffer.h"

class AddCoinButton : public VideoOffer {
public:
    static constexpr const char* kNoVideo = "No video right now. Earn coins on the Quests board at home!";

    AddCoinButton();

    void OnClick() override { BtnAddCoin(); }
    void BtnAddCoin();
    void Reward() override;
    void CloseVideo() override {}
};

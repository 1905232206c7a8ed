#pragma once
// The "+" painted on the game-play screen's coin counter, as a button: with a rewarded video
// loaded it plays one for coins (what the coin offer pays); with none it sends the player to the
// quest board in a notice. Unbound (no ad controller), it only points to the quest board.
#include "services/VideoOffer.h"

class AppServices;

class AddCoinButton : public VideoOffer {
public:
    static constexpr const char* kNoVideo = "No video right now. Earn coins on the Quests board at home!";

    AddCoinButton();

    // Where its notice goes.
    AppServices* services = nullptr;

    void OnClick() override { BtnAddCoin(); }
    void BtnAddCoin();
    void Reward() override;
    void CloseVideo() override {}
};

#pragma once
// What the video offers share: a button bound to the app's services and to what a watched video
// pays, which asks for a rewarded video with its own reward and close actions.
#include <functional>
#include <string>

#include "engine/Selectable.h"
#include "services/TypeReward.h"

namespace engine {
class Text;
}

class AppServices;

class VideoOffer : public engine::Selectable {
public:
    static constexpr const char* kWatchToTheEnd = "Watch the video to the end to get the reward.";
    // Pays the player a watched video's reward: this many coins or hints.
    using Pay = std::function<void(TypeReward type, int amount)>;

    // services must outlive the offer (it is a node of the screen they were handed to).
    void Bind(AppServices& services, Pay pay);
    virtual void Reward() = 0;
    virtual void CloseVideo() = 0;

    // The label under an offer that says what a watched video pays ("+10 coins"), named
    // "txtReward:" + key so that each offer's label has its own name in state dumps.
    static engine::Text* MakeRewardLabel(engine::Node& offer, const std::string& key, const std::string& text);

protected:
    // Asks for a video; its actions reach this offer only while it exists. Nothing runs if no
    // video is loaded. A video closed before it paid says so in a notice.
    void AskForVideo();
    void Pays(TypeReward type, int amount) const {
        if (pay) pay(type, amount);
    }
    AppServices* services = nullptr;

private:
    Pay pay;
};

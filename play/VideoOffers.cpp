#include "play/VideoOffers.h"

#include <string>

#include "board/GamePlayController.h"
#include "engine/Layout.h"
#include "play/AddCoinButton.h"
#include "services/AppServices.h"
#include "services/ItemWatchVideo.h"
#include "services/WatchVideoReward.h"

namespace {

// The offers pay whichever game-play screen is open when the video ends; none, nothing.
void PayOpenScreen(TypeReward type, int amount) {
    GamePlayController* screen = GamePlayController::gamePlayController;
    if (!screen) return;
    if (type == TypeReward::Hint)
        screen->UpdateHint(amount);
    else
        screen->UpdateCoin(amount);
}

template <class Offer>
Offer* MakeBound(engine::Node& parent, AppServices& services, const std::string& name) {
    auto* offer = parent.CreateChild<Offer>(name);
    offer->Bind(services, PayOpenScreen);
    return offer;
}

}  // namespace

engine::Node* VideoOffers::MakeVideoOffer(engine::Node& parent, AppServices& services) {
    if (services.HasAds()) return MakeBound<WatchVideoReward>(parent, services, "objWatchVideoReward");
    return engine::layout::AddPicture(parent, "objWatchVideoReward", "reward_video", {0, 0}, {120, 120},
                                      engine::layout::Presses::Take);
}

engine::Node* VideoOffers::MakeVideoItem(engine::Node& parent, AppServices& services) {
    return services.HasAds() ? MakeBound<ItemWatchVideo>(parent, services, "ItemWatchVideo") : nullptr;
}

engine::Node* VideoOffers::MakeCoinButton(engine::Node& parent, AppServices& services) {
    return MakeBound<AddCoinButton>(parent, services, "BtnAddCoin");
}

/*
 * Creates each offer under the caller's parent and binds it to the services with one shared payout
 * function. That function looks up the open screen only when a reward is paid, so no offer keeps a
 * pointer to a screen that may have closed. The coin button is bound with or without ads, while
 * the other two depend on services.Ads().
 */
#include "play/VideoOffers.h"

#include <string>

#include "board/GamePlayController.h"
#include "engine/Image.h"
#include "play/AddCoinButton.h"
#include "services/AppServices.h"
#include "services/ItemWatchVideo.h"
#include "services/WatchVideoReward.h"

namespace {

// The offers pay whichever game-play screen is open when the video ends; none, nothing.
void PayOpenScreen(TypeReward type, int amount) {
    GamePlayController* screen = GamePlayController::gamePlayController;
    if (!screen) return;
    // Anything but Hint is paid as coins, so a new reward type needs its own branch here.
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
    if (services.Ads()) return MakeBound<WatchVideoReward>(parent, services, "objWatchVideoReward");
    // The name matches the bound offer's, so a lookup by name finds either one.
    auto* offer = parent.CreateChild<engine::Image>("objWatchVideoReward", "reward_video");
    offer->sizeDelta = {120, 120};
    return offer;
}

engine::Node* VideoOffers::MakeVideoItem(engine::Node& parent, AppServices& services) {
    return services.Ads() ? MakeBound<ItemWatchVideo>(parent, services, "ItemWatchVideo") : nullptr;
}

engine::Node* VideoOffers::MakeCoinButton(engine::Node& parent, AppServices& services) {
    return MakeBound<AddCoinButton>(parent, services, "BtnAddCoin");
}

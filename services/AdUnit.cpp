/*
 * Carries an ad through its states: Idle, Loading, Loaded, Showing and back to Idle, with a failed
 * load returning to Idle and Destroyed as the end. Queued events and cover actions hold only weak
 * references, so they don't keep an ad alive. Those references need the ad to be owned by a
 * shared_ptr; otherwise its events are dropped.
 */
#include "services/AdUnit.h"

#include "services/AdFullScreen.h"
#include "services/AdNetwork.h"

AdUnit::AdUnit(AdNetwork& net, std::string id) : network(&net), unitId(std::move(id)) {}

AdUnit::~AdUnit() {
    // Dismiss drops the cover's actions, so no closed event follows from here.
    if (AdFullScreen* c = cover.Get()) c->Dismiss();
}

void AdUnit::Destroy() {
    state = State::Destroyed;
    if (AdFullScreen* c = cover.Get()) c->Dismiss();
    cover.Reset();
}

std::string AdUnit::Load(const AdRequest& request) {
    AdNetwork* net = Network();
    if (!net) return "the ad network is not running";
    if (unitId.empty()) return "no ad unit id";
    if (state == State::Destroyed) return "the ad was destroyed";
    // A load under way, loaded or showing counts as success, and the new request is not recorded.
    if (state != State::Idle) return {};
    state = State::Loading;
    lastRequest = request;
    // Outcome and game are drawn now, not on delivery, so they follow the order of Load calls
    // whatever the delay.
    const bool fails = net->DrawLoadFailure();
    const std::string game = net->NextHouseGame();
    Post(
        [this, fails, game] {
            if (fails) {
                state = State::Idle;
                OnAdFailedToLoad.Invoke(AdNetwork::kNoFill);
                return;
            }
            // State and game are set before Loaded() and the event, so both already see a loaded
            // ad.
            state = State::Loaded;
            houseGame = game;
            Loaded();
            OnAdLoaded.Invoke();
        },
        net->GetSettings().loadDelay);
    return {};
}

void AdUnit::Post(std::function<void()> event, float delay) {
    AdNetwork* net = Network();
    if (!net) return;
    net->Post(
        [weak = weak_from_this(), event = std::move(event)] {
            // Held for the whole event: a handler may release this ad.
            std::shared_ptr<AdUnit> self = weak.lock();
            if (self && self->state != State::Destroyed) event();
        },
        delay);
}

bool AdUnit::OpenCover(int countdownSeconds, std::function<void(bool)> onEnd) {
    AdNetwork* net = Network();
    if (!net || !IsLoaded() || net->IsShowingFullScreen()) return false;
    state = State::Showing;
    AdFullScreen* c = net->OpenFullScreen(houseGame, countdownSeconds);
    cover = c;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    auto end = [weak, onEnd](bool watched) {
        if (auto self = weak.lock()) self->CloseCover(onEnd, watched);
    };
    c->onClose = [end] { end(false); };
    c->onWatched = [end] { end(true); };
    return true;
}

void AdUnit::CloseCover(const std::function<void(bool)>& onEnd, bool watched) {
    // Dismiss clears the action now running. onEnd stays valid because the cover runs a copy of
    // that action, which holds it.
    if (AdFullScreen* c = cover.Get()) c->Dismiss();
    cover.Reset();
    // Idle again before onEnd runs, so the ad can be loaded anew from then on.
    if (state == State::Showing) state = State::Idle;
    onEnd(watched);
}

/*
 * Runs the clock and event queue that the ads share, and makes the nodes they show. Ads hand
 * events to Post, and Update adds up frame time and runs those that are due. Banner strips and
 * covers live in two child layers, and the shown cover is looked up among the children, not kept
 * in a field, so a dismissed one stops counting at once. House games and failure draws are handed
 * out in the order loads start.
 */
#include "services/AdNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Layout.h"
#include "services/AdBanner.h"
#include "services/AdFullScreen.h"
#include "services/AdInterstitial.h"
#include "services/AdRewardedVideo.h"
#include "settings/GameConfig.h"

namespace {

// Our own games, as painted for the house ads ("ad_banner_<id>", "ad_full_<id>").
const std::vector<std::string> kHouseGames = {"comet_hopper", "pocket_orchard"};

// Frame times are summed like a routine's waits, so 30 frames of 1/60 s make 0.5 s.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

// rewardSeconds isn't taken from the configuration, so it keeps its default of 5.
AdNetwork::Settings AdNetwork::Settings::FromConfig(const GameConfig& config, uint64_t seed) {
    Settings s;
    s.loadDelay = config.adLoadDelay;
    s.loadFailureRate = config.adLoadFailureRate;
    s.seed = seed;
    return s;
}

// The cover layer is created after the banner layer, which keeps full-screen ads above the strips.
AdNetwork::AdNetwork(std::string id, Settings s) : appId(std::move(id)), settings(s), random(s.seed) {
    SetSortingOrder(kSortingOrder);
    bannerLayer = CreateChild<engine::RectNode>("Banners");
    bannerLayer->Stretch();
    coverLayer = CreateChild<engine::RectNode>("Covers");
    coverLayer->Stretch();
}

AdNetwork* AdNetwork::Of(engine::App& app) { return app.KeptRoot().FindOfType<AdNetwork>(); }

AdNetwork* AdNetwork::Initialize(engine::App& app, const std::string& appId, const Settings& settings,
                                 std::string& error) {
    // A running network is returned before appId is looked at, so a later call's id and settings
    // have no effect, and even an empty id succeeds.
    if (AdNetwork* running = Of(app)) return running;
    if (appId.empty()) {
        error = "no application id";
        return nullptr;
    }
    auto* network = app.KeptRoot().CreateChild<AdNetwork>("AdNetwork", appId, settings);
    app.Hooks().SetDumpSection(*network, "ads", [network] { return network->DumpState(); });
    return network;
}

nlohmann::ordered_json AdNetwork::DumpState() const {
    bool banner = false;
    // Destroyed strips stay among the children until the frame ends, so they are skipped here.
    for (const auto& child : bannerLayer->Children())
        banner = banner || (!child->IsDestroying() && child->ActiveInHierarchy());
    const AdFullScreen* cover = ShownCover();
    nlohmann::ordered_json state{{"banner", banner}, {"fullScreen", nullptr}};
    if (cover) state["fullScreen"] = cover->Countdown() ? "rewardedVideo" : "interstitial";
    return state;
}

std::shared_ptr<AdBanner> AdNetwork::CreateBanner(std::string unitId) {
    return std::make_shared<AdBanner>(*this, std::move(unitId));
}

std::shared_ptr<AdInterstitial> AdNetwork::CreateInterstitial(std::string unitId) {
    return std::make_shared<AdInterstitial>(*this, std::move(unitId));
}

// The network holds a reference too, so the video outlives callers that let go of theirs.
std::shared_ptr<AdRewardedVideo> AdNetwork::RewardBasedVideo() {
    if (!rewarded) rewarded = std::make_shared<AdRewardedVideo>(*this);
    return rewarded;
}

// upper_bound places an entry behind those with the same due time, so events posted together
// arrive in posting order. A negative delay counts as 0.
void AdNetwork::Post(std::function<void()> action, float delay) {
    Pending entry{now + std::max(0.0f, delay), nextOrder++, std::move(action)};
    auto at = std::upper_bound(queue.begin(), queue.end(), entry,
                               [](const Pending& a, const Pending& b) { return a.due < b.due; });
    queue.insert(at, std::move(entry));
}

void AdNetwork::Update(float dt) {
    now += dt;
    // If nextOrder is 7 here, entries 0 to 6 may run in this update. One posted by a handler gets
    // 7 or more and waits for the next update, even with no delay.
    const uint64_t postedBefore = nextOrder;
    // Each action may post or deliver more, so take them one at a time from the front.
    while (true) {
        // The queue is sorted by due time, so the first entry old enough is also the earliest, and
        // if it isn't due yet no other one is.
        auto next = std::find_if(queue.begin(), queue.end(),
                                 [&](const Pending& p) { return p.order < postedBefore; });
        // With the tolerance, an entry due at 0.5 still runs when now has only reached 0.499995.
        if (next == queue.end() || next->due > now + kTimeTolerance) return;
        // The action is moved out and its entry erased before the call, because the action may
        // Post, which can reallocate the queue and invalidate next.
        std::function<void()> action = std::move(next->action);
        queue.erase(next);
        action();
    }
}

AdFullScreen* AdNetwork::ShownCover() const {
    for (const auto& child : coverLayer->Children())
        if (auto* cover = dynamic_cast<AdFullScreen*>(child.get()); cover && !cover->IsDestroying() && cover->ActiveSelf())
            return cover;
    return nullptr;
}

void AdNetwork::SetLoadFailureRate(float rate) { settings.loadFailureRate = std::clamp(rate, 0.0f, 1.0f); }

// Rates of 0 and 1 are settled without a draw, so they don't advance the seeded sequence.
bool AdNetwork::DrawLoadFailure() {
    if (settings.loadFailureRate <= 0) return false;
    return settings.loadFailureRate >= 1 || random.Value() < settings.loadFailureRate;
}

// Takes the games in turn and wraps round: comet_hopper, pocket_orchard, comet_hopper again. A
// load that fails uses up a turn too.
const std::string& AdNetwork::NextHouseGame() {
    const std::string& game = kHouseGames[nextGame];
    nextGame = (nextGame + 1) % kHouseGames.size();
    return game;
}

engine::Button* AdNetwork::OpenBannerStrip(const std::string& game) {
    auto* strip = bannerLayer->CreateChild<engine::Button>("AdBanner");
    strip->SetPicture("ad_banner_" + game);
    return engine::layout::PinToEdge(strip, engine::layout::Edge::Top, kBannerHeight);
}

// The countdown starts only after CreateChild has attached the cover, and a count of 0 starts
// nothing.
AdFullScreen* AdNetwork::OpenFullScreen(const std::string& game, int countdownSeconds) {
    auto* cover = coverLayer->CreateChild<AdFullScreen>("AdFullScreen", game, countdownSeconds);
    cover->StartCountdown();
    return cover;
}

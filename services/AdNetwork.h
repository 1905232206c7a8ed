#pragma once
// Our own ad network: house ads for our own games, in place of a phone ad SDK. It is one canvas per
// App, kept across scenes and drawn above the game: the banner strip at the top, full-screen ads
// over everything, taking every canvas press while they show.
//
// Every event of every ad is queued here and delivered in this node's Update, so ad handlers run in
// the frame loop like any other game code and never inside the call that caused them. Loads end
// after Settings::loadDelay seconds of frames; a seeded share of them fails ("No fill").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Random.h"
#include "engine/ScriptHooks.h"

namespace engine {
class App;
}
struct GameConfig;
class AdBanner;
class AdInterstitial;
class AdRewardedVideo;
class AdFullScreen;

class AdNetwork : public engine::Canvas {
public:
    struct Settings {
        float loadDelay = 0.5f;        // seconds from a load to its loaded or failed event
        float loadFailureRate = 0.0f;  // share of loads that fail, 0..1
        uint64_t seed = 1;             // of the failure draws
        int rewardSeconds = 5;         // length of a rewarded video
        static Settings FromConfig(const GameConfig& config, uint64_t seed);
    };
    // Above the screens' canvases; an overlay that must cover ads (the doors) sorts higher.
    static constexpr int kSortingOrder = 900;
    static constexpr const char* kNoFill = "No fill";
    static constexpr float kBannerHeight = 112;

    AdNetwork(std::string appId, Settings settings);

    // The App's network, made (and kept across scenes) at the first call; later calls return the
    // same one. nullptr and an error when appId is empty.
    static AdNetwork* Initialize(engine::App& app, const std::string& appId, const Settings& settings,
                                 std::string& error);
    // The App's running network, or nullptr.
    static AdNetwork* Of(engine::App& app);

    const std::string& AppId() const { return appId; }
    const Settings& GetSettings() const { return settings; }
    // For trying the failure paths in a running game (0..1; clamped).
    void SetLoadFailureRate(float rate);

    // A banner at the top of the screen in the standard size.
    std::shared_ptr<AdBanner> CreateBanner(std::string unitId);
    std::shared_ptr<AdInterstitial> CreateInterstitial(std::string unitId);
    // The one rewarded-video object of this network, the same at every call.
    std::shared_ptr<AdRewardedVideo> RewardBasedVideo();

    // Queues action for the first update at which delay seconds of frames have passed (delay 0: the
    // coming update). Actions posted while the queue is delivered wait for the next update.
    void Post(std::function<void()> action, float delay = 0);
    size_t PendingEvents() const { return queue.size(); }

    // True while an interstitial or a rewarded video covers the screen. Canvas presses are taken by
    // the cover; board input and the back key of the screen beneath should wait while this is true.
    bool IsShowingFullScreen() const { return ShownCover() != nullptr; }
    // The full-screen ad on the screen, or nullptr.
    AdFullScreen* ShownCover() const;
    // A state dump's "ads": whether a banner strip shows, and which full-screen ad covers the screen.
    nlohmann::ordered_json DumpState() const;
    // Holds the banner strips; full-screen ads sit in a layer above it, whatever loads when.
    engine::RectNode* BannerLayer() const { return bannerLayer; }

    // --- for the ads
    bool DrawLoadFailure();
    const std::string& NextHouseGame();
    engine::Button* OpenBannerStrip(const std::string& game);
    AdFullScreen* OpenFullScreen(const std::string& game, int countdownSeconds);

protected:
    void Update(float dt) override;

private:
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> action;
    };
    std::string appId;
    Settings settings;
    engine::Random random;
    std::shared_ptr<AdRewardedVideo> rewarded;
    std::vector<Pending> queue;  // by due time, then posting order
    double now = 0;
    uint64_t nextOrder = 0;
    size_t nextGame = 0;
    engine::RectNode* bannerLayer = nullptr;
    engine::RectNode* coverLayer = nullptr;
};

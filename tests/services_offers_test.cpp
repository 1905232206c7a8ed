// The game-play screen's video offers: which reward they offer, and what a video pays.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Random.h"
#include "play/AddCoinButton.h"
#include "fake_services_ads.h"
#include "services/AdFullScreen.h"
#include "services/ItemWatchVideo.h"
#include "services/WatchVideoReward.h"
#include "services_fixture.h"

namespace {

using servicestest::ServicesTest;

// What the offers paid, and the notices they gave, in order.
struct FakeScreen {
    std::vector<std::string> calls;
    void Pay(TypeReward type, int amount) {
        calls.push_back((type == TypeReward::Hint ? "hint " : "coin ") + std::to_string(amount));
    }
};
// Carries the same "notice " prefix that the fixture's notify adds, so it can be compared with the
// recorded calls directly.
const std::string kClosedEarly = std::string("notice ") + VideoOffer::kWatchToTheEnd;

// The type the offer draws with two hints or more, for the App's random seeded with seed.
TypeReward DrawnType(uint64_t seed) {
    // Repeats the offer's own draw on a second generator with the same seed. It agrees only while
    // that draw is the first one taken from the App's random after seeding; results 0 to 24 mean a
    // hint, the rest coins.
    engine::Random reference(seed);
    return reference.Range(0, 100) < 25 ? TypeReward::Hint : TypeReward::Coin;
}

uint64_t SeedDrawing(TypeReward type) {
    // Tries seeds upwards from 1, so the seed for a type is the same in every run.
    uint64_t seed = 1;
    while (DrawnType(seed) != type) ++seed;
    return seed;
}

// Sets up a game-play scene with a loaded video and services tied to the real ad controller.
// Payments and notices go into one list, so a test can check their order and that nothing else
// happened.
class OffersTest : public ServicesTest {
protected:
    OffersTest() {
        app.RegisterScene("GamePlay", [this](engine::App&, engine::Node& root) {
            canvas = root.CreateChild<engine::Canvas>("Canvas");
        });
        app.RegisterScene("Home", [](engine::App&, engine::Node&) {});
        app.LoadSceneAsync("GamePlay");
        // canvas is set when the scene is built, so this frame has to run before anything is
        // placed on it.
        Frames(1);
        MakeAds();
        SettleLaunch();
        servicesfake::UseAds(services, *ads);
        services.notify = [this](const std::string& text) { screen.calls.push_back("notice " + text); };
    }
    void Holding(int hint, int coin) {
        store.SetInt(Setting::HINT, hint);
        store.SetInt(Setting::COIN_CURRENT, coin);
    }
    // Placed hidden, as the screen does, then shown: its start-time step runs in the next frame.
    template <class T>
    T* Place() {
        T* offer = canvas->CreateChild<T>("Offer");
        // Binding comes before the offer is shown, because its start-time step already needs the
        // services.
        offer->Bind(services, [this](TypeReward type, int amount) { screen.Pay(type, amount); });
        offer->SetActive(false);
        Frames(1);
        offer->SetActive(true);
        Frames(1);
        return offer;
    }
    WatchVideoReward* PlaceOffer(int hint, int coin, uint64_t seed) {
        Holding(hint, coin);
        // Seeded immediately before placing, so that the offer's draw is the first one and
        // DrawnType can predict it.
        app.GetRandom().Seed(seed);
        return Place<WatchVideoReward>();
    }
    void CloseVideoEarly() {
        // With no cover up this only runs a frame. The click goes straight to the button, and the
        // frame after it delivers the close events.
        if (AdFullScreen* c = ads->Network()->ShownCover()) c->CloseButton()->Click();
        Frames(1);
    }
    // Frames for a whole video: 300 for its five seconds and one more for its events to arrive.
    static constexpr int kWatch = 301;

    engine::Canvas* canvas = nullptr;
    FakeScreen screen;
    servicesfake::FakeServices services;
};

struct OfferCase {
    int hint, coin;
    uint64_t seed;
    bool shown;
    std::optional<TypeReward> type;  // nullopt: the seeded draw decides
};

TEST_F(OffersTest, OfferGoesToWhatThePlayerIsShortOf) {
    // Below two hints the offer is a hint whatever the coins. With 5 hints, 14 coins still bring
    // an offer and 15 do not; with 2 hints even 100 coins do. In those last shown cases the draw
    // picks the type.
    std::vector<OfferCase> cases = {
        {5, 15, 1, false, {}}, {9, 300, 1, false, {}}, {1, 0, 1, true, TypeReward::Hint},
        {1, 500, 2, true, TypeReward::Hint}, {0, 15, 3, true, TypeReward::Hint},
    };
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        cases.push_back({5, 14, seed, true, {}});
        cases.push_back({2, 100, seed, true, {}});
    }
    int hintDraws = 0, coinDraws = 0;
    for (const OfferCase& c : cases) {
        const std::string name = std::to_string(c.hint) + " hints, " + std::to_string(c.coin) + " coins, seed " +
                                 std::to_string(c.seed);
        WatchVideoReward* offer = PlaceOffer(c.hint, c.coin, c.seed);
        EXPECT_EQ(offer->ActiveSelf(), c.shown) << name;
        if (c.shown) {
            const TypeReward expected = c.type.value_or(DrawnType(c.seed));
            EXPECT_EQ(offer->type, expected) << name;
            EXPECT_EQ(offer->objHint->ActiveSelf(), expected == TypeReward::Hint) << name;
            EXPECT_EQ(offer->objCoin->ActiveSelf(), expected == TypeReward::Coin) << name;
            EXPECT_EQ(offer->txtReward->GetText(), expected == TypeReward::Hint ? "+1 hint" : "+10 coins") << name;
            // Only drawn types are counted; the forced hint cases would distort the shares
            // compared at the end.
            if (!c.type) (expected == TypeReward::Hint ? hintDraws : coinDraws)++;
        }
        offer->Destroy();
    }
    EXPECT_GT(hintDraws, 0);
    EXPECT_GT(coinDraws, hintDraws) << "a coin offer three times in four";
}

TEST_F(OffersTest, ChosenIconPulsesEndlesslyBetweenRestAndItsPeakScale) {
    const std::vector<std::pair<TypeReward, float>> peaks = {{TypeReward::Hint, 1.15f}, {TypeReward::Coin, 0.8f}};
    for (const auto& [type, peak] : peaks) {
        // With 3 hints and no coins the type is left to the draw, so the seed can select the icon
        // under test.
        WatchVideoReward* offer = PlaceOffer(3, 0, SeedDrawing(type));
        engine::Image* icon = type == TypeReward::Hint ? offer->objHint : offer->objCoin;
        // Each leg takes 60 frames: peak at 60, rest at 120, peak again at 180. The hint icon
        // grows to 1.15 while the coin icon shrinks to 0.8.
        Frames(60);
        EXPECT_NEAR(icon->LocalScale().x, peak, 1e-4);
        EXPECT_NEAR(icon->LocalScale().y, peak, 1e-4);
        Frames(60);
        EXPECT_NEAR(icon->LocalScale().x, 1, 1e-4);
        Frames(60);
        EXPECT_NEAR(icon->LocalScale().x, peak, 1e-4);
        offer->Destroy();
    }
}

TEST_F(OffersTest, AWatchedOfferPaysExactlyItsRewardAndHidesAtTheClick) {
    const std::vector<std::pair<TypeReward, std::string>> pays = {{TypeReward::Coin, "coin 10"},
                                                                  {TypeReward::Hint, "hint 1"}};
    for (const auto& [type, paid] : pays) {
        screen.calls.clear();
        WatchVideoReward* offer = PlaceOffer(3, 0, SeedDrawing(type));
        offer->Click();
        // Hidden by the click itself, while the video is still playing; the payment has to arrive
        // although the offer is no longer active.
        EXPECT_FALSE(offer->ActiveSelf());
        EXPECT_TRUE(ads->IsShowingFullScreenAd());
        Frames(kWatch);
        EXPECT_EQ(screen.calls, std::vector<std::string>{paid});
        Frames(30);  // the next video loads
    }
}

TEST_F(OffersTest, OfferClosedEarlyOrClickedWithNoVideoPaysNothing) {
    WatchVideoReward* offer = PlaceOffer(1, 0, 1);
    offer->Click();
    CloseVideoEarly();
    // Waits out the full length of the closed video to catch a late payment, and gives the next
    // one time to load.
    Frames(kWatch);
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_EQ(screen.calls, std::vector<std::string>{kClosedEarly});
    screen.calls.clear();

    ads->ShowRewardVideo();  // someone else's video: none is left for the next offer
    WatchVideoReward* second = PlaceOffer(1, 0, 1);
    second->Click();
    EXPECT_FALSE(second->ActiveSelf()) << "hidden anyway";
    Frames(kWatch);
    // A click with no video gives no notice either, and the end of the other video pays this offer
    // nothing.
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(OffersTest, ItemShowsOnlyIfAVideoIsLoadedAtItsStart) {
    ItemWatchVideo* shown = Place<ItemWatchVideo>();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->FindAs<engine::Text>("txtReward:ItemWatchVideo")->GetText(), "+1 hint");
    // Uses up the loaded video, so the second item finds none when it starts.
    ads->ShowRewardVideo();
    ItemWatchVideo* hidden = Place<ItemWatchVideo>();
    EXPECT_FALSE(hidden->ActiveSelf());
    // Enough for the playing video to end and the next to load, so a video is there again while
    // the item stays hidden.
    Frames(kWatch + 30);
    EXPECT_TRUE(ads->IsRewardVideoLoaded());
    EXPECT_FALSE(hidden->ActiveSelf()) << "tested once, at its start";
}

TEST_F(OffersTest, ItemStaysUpWhileItsVideoPlaysPaysOneHintAndHidesAtClose) {
    ItemWatchVideo* item = Place<ItemWatchVideo>();
    item->Click();
    Frames(100);
    // Unlike WatchVideoReward, the item hides when its video closes, not at the click.
    EXPECT_TRUE(item->ActiveSelf());
    Frames(kWatch - 100);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"hint 1"});
    EXPECT_FALSE(item->ActiveSelf());

    Frames(30);
    ItemWatchVideo* early = Place<ItemWatchVideo>();
    early->Click();
    CloseVideoEarly();
    // An early close hides the item as well, with a notice instead of a hint.
    EXPECT_FALSE(early->ActiveSelf());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"hint 1", kClosedEarly}));
}

TEST_F(OffersTest, ItemClickedWithNoVideoStaysVisible) {
    ItemWatchVideo* item = Place<ItemWatchVideo>();
    // The item was placed while a video was loaded, so it is visible; this call takes that video
    // away before the click.
    ads->ShowRewardVideo();
    item->Click();
    Frames(kWatch);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(OffersTest, AVideoEndingAfterItsScreenClosedPaysNobody) {
    Place<WatchVideoReward>()->Click();
    // The ad lives outside the scene and plays on, while the offer goes with its scene. The
    // video's end must then not reach the offer's payment action.
    app.LoadSceneAsync("Home");
    Frames(kWatch);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

// The coin counter's "+": a loaded video is played for the coin offer's coins (an early close
// says so and pays nothing); with none loaded, or no ads at all, a notice names the quest board.
TEST_F(OffersTest, CoinPlusPlaysAVideoForCoinsOrPointsToTheQuestBoard) {
    const std::string noVideo = std::string("notice ") + AddCoinButton::kNoVideo;
    AddCoinButton* plus = Place<AddCoinButton>();
    plus->Click();
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    Frames(kWatch);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"coin 10"});
    Frames(30);
    plus->Click();
    CloseVideoEarly();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"coin 10", kClosedEarly}));

    // Only one frame has passed since the close, and a load takes 30.
    ASSERT_FALSE(ads->IsRewardVideoLoaded());  // the next video is still loading
    plus->Click();
    // These services are never joined to the ad controller and share only notify, which gives the
    // case of no ads at all.
    servicesfake::FakeServices noAds;
    noAds.notify = services.notify;
    AddCoinButton* withoutAds = canvas->CreateChild<AddCoinButton>("WithoutAds");
    withoutAds->Bind(noAds, [this](TypeReward type, int amount) { screen.Pay(type, amount); });
    Frames(1);
    withoutAds->Click();
    // Long enough for a video to play through, so the list also shows that neither of the last two
    // clicks started one that paid.
    Frames(kWatch);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"coin 10", kClosedEarly, noVideo, noVideo}));
}

}  // namespace

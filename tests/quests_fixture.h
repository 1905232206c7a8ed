#pragma once
// Shared set-up of the quest suites: an App on fixed 1/60 s frames, a store in memory, a clock that
// moves only when told, the ad controller with videos that always load, and a home screen that
// records what the board pays into it.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "fake_services_ads.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/MemoryStore.h"
#include "settings/Setting.h"
#include "quests/Quest.h"
#include "quests/QuestBoardLayout.h"
#include "quests/QuestController.h"
#include "services/FB_Event.h"
#include "services/GoogleMobilAdsController.h"
#include "settings/GameConfig.h"
#include "shell/SoundController.h"

namespace queststest {

constexpr float kFrame = 1.0f / 60.0f;
inline const engine::DateTime kNow = engine::DateTime::FromFields(2026, 3, 14, 9, 0, 0);
inline const std::vector<std::string> kPackNames = {"Pale Harbor", "Cinder Field", "Moss Terrace",
                                                    "Glass Ridge", "Amber Vale",   "Iron Steppe",
                                                    "Quiet Dunes", "Copper Marsh", "Frost Canyon"};

// Pays into the store as the home screen does, and keeps its IsClaim.
class FakeHome : public QuestHome {
public:
    std::vector<std::string> calls;
    bool isClaim = false;
    void UpdateCoin(int value) override { Add(Setting::COIN_CURRENT, "coin", value); }
    void UpdateHint(int value) override { Add(Setting::HINT, "hint", value); }
    void SetClaim(bool value) override { isClaim = value; }
    bool IsClaim() const override { return isClaim; }
    std::string NamePack(int pack) const override {
        return pack >= 0 && pack < static_cast<int>(kPackNames.size()) ? kPackNames[pack] : "";
    }

private:
    void Add(const std::string& key, const std::string& what, int value) {
        Setting::SetInPrefab(key, Setting::GetInPrefab(key, 0) + value);
        calls.push_back(what + " " + std::to_string(value));
    }
};

class QuestsTest : public testing::Test {
protected:
    QuestsTest() : app(engine::Backend{nullptr, &audio, nullptr}) {
        Setting::SetStore(&store);
        Setting::ResetRunTime();
        auto simClock = std::make_unique<engine::SimClock>(kNow, false);
        clock = simClock.get();
        app.SetClock(std::move(simClock));
        eventLog = std::filesystem::path(testing::TempDir()) /
                   ("quests_events_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
        std::filesystem::remove(eventLog);
        fbEvent = std::make_unique<FB_Event>(AnalyticsSink(eventLog, [this] { return clock->Now(); }));
        hub = app.KeptRoot().CreateChild<engine::Node>("Hub");
        hub->CreateChild<SoundController>("SoundController");
        app.RegisterScene("Home", [this](engine::App&, engine::Node& root) { BuildHome(root); });
        app.RegisterScene("Level", [](engine::App&, engine::Node&) {});
    }
    ~QuestsTest() override {
        // Tearing an App down skips OnDestroy, where the sound controller lets go of its pointer.
        SoundController::instance = nullptr;
        std::filesystem::remove(eventLog);
        Setting::SetStore(nullptr);
        Setting::ResetRunTime();
    }

    static GameConfig Config() {
        GameConfig c;
        c.adLoadDelay = 0.5f;
        c.adLoadFailureRate = 0;
        return c;
    }
    // The ad controller as the hub makes it, with its launch requests loaded (videos ready).
    void MakeAds(bool requestAds = true) {
        ads = std::make_unique<GoogleMobilAdsController>(app, Config(), 7);
        ads->Init();
        if (requestAds) hub->StartRoutine(ads->RequestAds());
        Frames(150);
    }
    // Opens the home screen: the board is built and started in one frame.
    QuestController& Visit() {
        home = FakeHome();
        app.LoadSceneAsync("Home");
        Frames(1);
        return *board;
    }
    // Leaves the home screen and comes back, t seconds later.
    QuestController& Revisit(double seconds) {
        app.LoadSceneAsync("Level");
        Frames(1);
        clock->Advance(seconds);
        return Visit();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }
    // A renewal stamp as the board writes it (whole seconds), and the clock secondsAgo past it.
    void StampQuest(double secondsAgo) {
        const engine::DateTime stamp = *engine::DateTime::Parse(clock->Now().Format());
        store.SetString(Setting::TIME_QUEST, stamp.Format());
        clock->Set(stamp + engine::TimeSpan::FromSeconds(secondsAgo));
    }
    Quest& Row(TypeQuest type) {
        for (Quest* q : board->quests)
            if (q->typeQuest == type) return *q;
        throw std::logic_error("no row " + TypeQuestName(type));
    }
    // Which of the three button states a row shows: "process", "claim", "claimed", "" or several.
    static std::string State(const Quest& q) {
        std::string s;
        if (q.objBtnProcess->ActiveSelf()) s += "process";
        if (q.objBtnClaim->ActiveSelf()) s += "claim";
        if (q.objClaimed->ActiveSelf()) s += "claimed";
        return s;
    }
    std::string Info(TypeQuest type) { return Row(type).txtInfo->GetText(); }
    int Int(const std::string& key) const { return store.GetInt(key, 0); }
    // The analytics events sent, by name.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(eventLog);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("\"event\": \"");
            if (at == std::string::npos) continue;
            const auto from = at + 10;
            names.push_back(line.substr(from, line.find('"', from) - from));
        }
        return names;
    }
    engine::NullPlatform& Platform() { return dynamic_cast<engine::NullPlatform&>(app.GetPlatform()); }

    engine::NullAudio audio;
    engine::App app;
    engine::MemoryStore store;
    engine::SimClock* clock = nullptr;
    std::filesystem::path eventLog;
    std::unique_ptr<FB_Event> fbEvent;
    engine::Node* hub = nullptr;
    std::unique_ptr<GoogleMobilAdsController> ads;
    std::vector<std::string> notices;
    servicesfake::FakeServices services;
    FakeHome home;
    QuestController* board = nullptr;

private:
    void BuildHome(engine::Node& root) {
        auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
        auto* frame = canvas->CreateChild<engine::RectNode>("rtQuestBoard");
        frame->SetSizeDelta({660, 1000});
        servicesfake::UseAds(services, *ads);
        services.logEventGame = [this](const std::string& name) { fbEvent->LogEventGame(name); };
        services.notify = [this](const std::string& text) { notices.push_back(text); };
        // The fixture's own sound controller stands where the hub's would.
        services.playSound = [](TypeSound sound) { SoundController::instance->PlaySound(sound); };
        board = QuestBoardLayout::Create(*frame, &home, &services);
    }
};

}  // namespace queststest

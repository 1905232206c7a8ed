// The quest board drawn headless on the phone canvas, rows in every state, written to a PNG.
#include <filesystem>

#include "backends/headless/HeadlessBackend.h"
#include "engine/Image.h"
#include "tests/quests_fixture.h"

namespace queststest {
namespace {

// Builds the quest board on a real headless backend, with saved values chosen to give rows
// different states, and writes the picture to a PNG. The store is filled and the ads are started
// first, then the Home scene is loaded, whose builder creates the board and hands it out through a
// captured pointer.
TEST(QuestsScreenshot, BoardWithRowsInEveryStateRendersToPng) {
    engine::MemoryStore store;
    Setting::SetStore(&store);
    backends::HeadlessBackend backend(FL_BIN_DIR "/Resources", 720, 1280);
    engine::App app(backend.Parts());
    backend.Attach(app);
    app.SetClock(std::make_unique<engine::SimClock>(kNow, false));
    // The stamp is 4 h 12 min 34 s old, 15154 seconds; 21600 - 15154 leaves 6446, the "01:47:26"
    // expected below.
    store.SetString(Setting::TIME_QUEST, (kNow - engine::TimeSpan::FromSeconds(4 * 3600 + 754)).Format());
    store.SetInt(Setting::LEVEL_CURRENT, 52);
    store.SetInt(Setting::LEVEL_STARTQUEST, 58);
    store.SetInt(Setting::PACK_STARTQUEST, 0);
    // 5 levels meet the goal and can be claimed, while 3 of 10 undos and 2 of 5 hints are still in
    // progress.
    store.SetInt("QUESTLEVEL", 5);
    store.SetInt("QUESTUseUndo", 3);
    store.SetInt("QUESTUseHint", 2);
    store.SetInt("COMPLETE_QUESTQuest_3", 1);
    FakeHome home;
    GameConfig config;
    config.adLoadDelay = 0.5f;
    // No load may fail at random, or the picture could differ between runs.
    config.adLoadFailureRate = 0;
    auto* hub = app.KeptRoot().CreateChild<engine::Node>("Hub");
    GoogleMobilAdsController ads(app, config, 3);
    servicesfake::FakeServices services;
    servicesfake::UseAds(services, ads);
    ads.Init();
    hub->StartRoutine(ads.RequestAds());
    QuestController* board = nullptr;
    app.RegisterScene("Home", [&](engine::App&, engine::Node& root) {
        auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
        auto* bg = canvas->CreateChild<engine::Image>("imgBackground");
        bg->SetPicture("screen_bg");
        bg->Stretch();
        // The home screen's quest page: heading band above, menu bar below.
        auto* frame = canvas->CreateChild<engine::Image>("rtQuestBoard");
        frame->SetPicture("quest_board");
        frame->SetColor(engine::Color{1, 1, 1, 0.55f});
        frame->SetAnchoredPosition({0, -40});
        frame->SetSizeDelta({680, 940});
        board = QuestBoardLayout::Create(*frame, &home, &services);
    });
    for (int i = 0; i < 150; ++i) backend.Step(app);  // the launch's video loads
    app.LoadSceneAsync("Home");
    for (int i = 0; i < 3; ++i) backend.Step(app);
    // Still null if the scene builder has not run within the three steps; the lines below
    // dereference it.
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->txtTimeRequest->GetText(), "Reset in 01:47:26");
    EXPECT_TRUE(board->objWarning->ActiveSelf());

    const std::string path = FL_BIN_DIR "/quests_board.png";
    std::string error;
    ASSERT_TRUE(backend.Screenshot(app, path, error)) << error;
    // A floor on the size rather than a comparison with a stored picture: an empty canvas would
    // compress to far less.
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    // The store is local to this test, so Setting must let go of its address before it is
    // destroyed.
    Setting::SetStore(nullptr);
}

}  // namespace
}  // namespace queststest

// The real program from a fresh save: the tutorial and the next five levels played from launch by
// their stored solutions (with hints, undo and restart), the rate popup on the fifth solved level,
// then the exit popup, a paced interstitial that holds the board and closes on the back key, and
// the rewarded video offers. Set FL_SESSION_DIR to keep the script, dumps and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kDirections[] = {"left", "top", "right", "bottom"};

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// One step of a level's stored solution as a script line.
std::string Swipe(const json& step) {
    return "swipe " + std::to_string(step["index"]["row"].get<int>()) + " " +
           std::to_string(step["index"]["column"].get<int>()) + " " + kDirections[step["dir"].get<int>()] + "\n";
}

class LaunchSession : public testing::Test {
protected:
    fs::path dir;
    bool keep = false;
    json levels;
    std::ostringstream script;

    void SetUp() override {
        if (const char* wanted = std::getenv("FL_SESSION_DIR")) {
            dir = wanted;
            keep = true;
        } else {
            dir = fs::temp_directory_path() / ("fl_launch_session_" + std::to_string(::getpid()));
        }
        fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        levels = Read(fs::path(FL_BIN_DIR) / "Resources/Files/levels.json")["levels"];
        ASSERT_TRUE(levels.is_array());
        ASSERT_GT(levels.size(), 8u);
    }
    void TearDown() override {
        if (!keep) fs::remove_all(dir);
    }

    std::string At(const std::string& name) const { return (dir / name).string(); }
    const json& Steps(int index) const { return levels[index]["listHelp"]; }

    void Line(const std::string& line) { script << line << "\n"; }
    void Shot(const std::string& name) { Line("screenshot " + At(name)); }
    void Dump(const std::string& name) { Line("dump " + At(name)); }
    // Steps [from, end) of the solution, each hinted first when hinted.
    void Play(int index, size_t from, bool hinted = false) {
        for (size_t i = from; i < Steps(index).size(); ++i) {
            if (hinted) script << "click Btn_Hint\nframes 10\n";
            script << Swipe(Steps(index)[i]) << "frames 20\n";
        }
    }
    void PlayHinted(int index, size_t hints) {
        for (size_t i = 0; i < hints; ++i) script << "click Btn_Hint\nframes 10\n" << Swipe(Steps(index)[i]) << "frames 20\n";
        Play(index, hints);
    }
    // The end-of-level wait, the bounce and the popup's arrival.
    void AwaitPopup() { Line("frames 240"); }
    void Next() { Line("click NextLevel\nframes 60"); }
    void Restart() { Line("click Btn_Restart\nframes 60"); }

    int Run() {
        std::ofstream(dir / "session.script") << script.str();
        const programtest::ProgramRun run = programtest::RunFrostline(
            "--save-dir " + At("save") + " --script " + At("session.script") + " --dump-state " + At("end.json"));
        output = run.output;
        return run.status;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        std::ifstream in(dir / "save/events.jsonl");
        for (std::string line; std::getline(in, line);) {
            const json event = json::parse(line, nullptr, false);
            if (event.is_discarded()) return {"bad line: " + line};
            std::string name = event["event"].get<std::string>();
            if (event["params"].contains("Level")) name.append(" ").append(event["params"]["Level"].get<std::string>());
            out.push_back(name);
        }
        return out;
    }
    std::string output;
};

TEST_F(LaunchSession, SixLevelsFromAFreshSaveThenAdsAndOffers) {
    // Launch: the caption's 2 s and the doors, then the tutorial's hand over level index 0.
    Line("frames 200");
    Shot("01_tutorial_hand.png");
    Dump("launch.json");
    script << Swipe(Steps(0)[0]) << "frames 6\n";
    Shot("02_move_in_flight.png");
    Line("frames 20");
    Play(0, 1);
    AwaitPopup();
    Shot("03_completion_popup.png");
    Next();
    PlayHinted(1, 2);  // two hints
    AwaitPopup();
    Next();
    script << Swipe(Steps(2)[0]) << "frames 20\nclick Btn_Undo\nframes 20\n";  // one paid undo
    Play(2, 0);
    AwaitPopup();
    Next();
    script << Swipe(Steps(3)[0]) << "frames 20\n";
    Restart();  // free
    Play(3, 0);
    AwaitPopup();
    Next();
    PlayHinted(4, 1);  // one hint; the fifth solved level of the run
    AwaitPopup();
    Shot("04_rate_popup.png");
    Dump("rate.json");
    Line("click BtnNo\nframes 90");
    Next();
    // Past the interstitial spacing, but level index 5 is one of the first six: no interstitial.
    script << Swipe(Steps(5)[0]) << "frames 20\nclick Btn_Undo\nframes 20\n" << Swipe(Steps(5)[0]) << "frames 20\n";
    Line("clock +120");
    Restart();
    Dump("restart5.json");
    Play(5, 0);
    AwaitPopup();
    Next();  // to level index 6: the interstitial
    Shot("06_interstitial.png");
    Dump("ad_up.json");
    script << Swipe(Steps(6)[0]) << "frames 20\n";
    Dump("ad_held.json");
    Line("back\nframes 10");  // closes the ad, as its close button does, and nothing else
    Dump("six.json");

    // Level index 6: the back key opens the exit popup; a restart now is within the spacing.
    Line("back\nframes 40");
    Shot("05_exit_popup.png");
    Dump("exit.json");
    Line("click Btn_No_Exit\nframes 40");
    script << Swipe(Steps(6)[0]) << "frames 20\n";
    Restart();
    Dump("restart6.json");
    Play(6, 0);
    AwaitPopup();
    Next();
    Dump("seven.json");

    // Level index 7 (odd, no help text): the video offer, watched to the end, then the hint item.
    Line("frames 60");
    Shot("07_video_offer.png");
    Dump("offer.json");
    Line("click objWatchVideoReward\nframes 70");
    Shot("08_video_countdown.png");
    Dump("video_up.json");
    Line("frames 300");
    Dump("offer_paid.json");
    Line("click ItemWatchVideo\nframes 400");
    Dump("item_paid.json");

    // Exit to level select past the spacing: the interstitial covers it; its back key closes the ad only.
    Line("clock +120\nclick ShowExit\nframes 40\nclick Btn_Yes_Exit\nframes 60");
    Dump("level_ad.json");
    Line("back\nframes 10");
    Shot("09_level_select.png");
    Dump("level.json");
    Line("back\nframes 90");
    Shot("10_home.png");
    ASSERT_EQ(Run(), 0) << output;

    const json launch = Read(dir / "launch.json");
    ASSERT_FALSE(launch.is_discarded());
    EXPECT_EQ(launch["prefs"]["int"]["first_app"], 1);
    EXPECT_EQ(launch["prefs"]["int"]["help_game"], 1);
    EXPECT_EQ(launch["gameplay"]["numberLevel"], 0);
    EXPECT_EQ(launch["texts"]["txtNamePack"], "Pale Harbor");
    EXPECT_EQ(launch["ads"], json::parse(R"({"banner": true, "fullScreen": null})"));

    const json rate = Read(dir / "rate.json");
    ASSERT_FALSE(rate.is_discarded());
    EXPECT_EQ(rate["gameplay"]["numberLevel"], 4);
    EXPECT_EQ(rate["gameplay"]["popupShow"], 3);

    EXPECT_EQ(Read(dir / "restart5.json")["ads"]["fullScreen"], nullptr);

    // Under the interstitial a swipe does not reach the board; the back key closes the ad and opens
    // no exit popup.
    const json up = Read(dir / "ad_up.json"), held = Read(dir / "ad_held.json");
    ASSERT_FALSE(up.is_discarded() || held.is_discarded());
    EXPECT_EQ(up["gameplay"]["numberLevel"], 6);
    EXPECT_EQ(up["ads"]["fullScreen"], "interstitial");
    EXPECT_EQ(held["ads"]["fullScreen"], "interstitial");
    EXPECT_EQ(held["gameplay"]["popupShow"], 0);
    EXPECT_EQ(held["gameplay"]["cells"], up["gameplay"]["cells"]);

    // 25 coins less two paid undos; 5 hints less three spent.
    const json six = Read(dir / "six.json");
    ASSERT_FALSE(six.is_discarded());
    EXPECT_EQ(six["gameplay"]["numberLevel"], 6);
    EXPECT_EQ(six["prefs"]["int"]["level_current"], 6);
    EXPECT_EQ(six["prefs"]["int"]["coin_current"], 23);
    EXPECT_EQ(six["prefs"]["int"]["hint"], 2);
    EXPECT_EQ(six["prefs"]["int"]["help_game"], 0);
    EXPECT_EQ(six["texts"]["txtCoin"], "23");
    EXPECT_EQ(six["ads"]["fullScreen"], nullptr);
    EXPECT_EQ(six["gameplay"]["popupShow"], 0);
    EXPECT_NE(six["prefs"]["string"]["TIME_SHOW_ADS"], up["prefs"]["string"]["TIME_SHOW_ADS"]);

    EXPECT_EQ(Read(dir / "exit.json")["gameplay"]["popupShow"], 1);
    EXPECT_EQ(Read(dir / "restart6.json")["ads"]["fullScreen"], nullptr);  // within the spacing

    const json seven = Read(dir / "seven.json");
    ASSERT_FALSE(seven.is_discarded());
    EXPECT_EQ(seven["gameplay"]["numberLevel"], 7);
    EXPECT_EQ(seven["prefs"]["int"]["level_current"], 7);
    EXPECT_EQ(seven["ads"]["fullScreen"], nullptr);

    // The offer pays 10 coins or 1 hint, the item 1 hint more.
    EXPECT_EQ(Read(dir / "video_up.json")["ads"]["fullScreen"], "rewardedVideo");
    const json paid = Read(dir / "offer_paid.json"), item = Read(dir / "item_paid.json");
    ASSERT_FALSE(paid.is_discarded() || item.is_discarded());
    EXPECT_EQ(paid["ads"]["fullScreen"], nullptr);
    const int coins = paid["prefs"]["int"]["coin_current"], hints = paid["prefs"]["int"]["hint"];
    EXPECT_TRUE((coins == 33 && hints == 2) || (coins == 23 && hints == 3)) << coins << " coins, " << hints << " hints";
    EXPECT_EQ(item["prefs"]["int"]["hint"], hints + 1);
    EXPECT_EQ(item["prefs"]["int"]["coin_current"], coins);

    const json levelAd = Read(dir / "level_ad.json"), level = Read(dir / "level.json"), home = Read(dir / "end.json");
    ASSERT_FALSE(levelAd.is_discarded() || level.is_discarded() || home.is_discarded());
    EXPECT_EQ(levelAd["scene"], "Level");
    EXPECT_EQ(levelAd["ads"]["fullScreen"], "interstitial");
    EXPECT_EQ(level["ads"], json::parse(R"({"banner": true, "fullScreen": null})"));
    EXPECT_EQ(level["scene"], "Level") << "the back key that closed the ad did not also leave";
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["ads"]["banner"], false);

    const std::vector<std::string> expected = {
        "StartGame",    "StartLevel 1", "Complete 1",   "StartLevel 2", "Complete 2",   "StartLevel 3",
        "Complete 3",   "StartLevel 4", "StartLevel 4", "Complete 4",   "StartLevel 5", "Complete 5",
        "StartLevel 6", "StartLevel 6", "Complete 6",   "StartLevel 7", "StartLevel 7", "Complete 7",
        "StartLevel 8"};
    EXPECT_EQ(Events(), expected);
}

// Opened straight from the command line, the game-play screen still shows its banner, although the
// hub's staged ad requests (which hide it) start after the screen asked for it.
TEST(LaunchSessionDirect, ALevelOpenedFromTheCommandLineShowsTheBanner) {
    const fs::path dir = fs::temp_directory_path() / ("fl_direct_banner_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto run = programtest::RunFrostline("--save-dir " + (dir / "save").string() +
                                               " --level 3 --frames 90 --dump-state " + (dir / "end.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const json end = Read(dir / "end.json");
    EXPECT_EQ(end["scene"], "GamePlay");
    EXPECT_EQ(end["ads"]["banner"], true);
    fs::remove_all(dir);
}

// Without --seed every launch draws its own random numbers; the app log names the seed, and --seed
// plays it again.
TEST(LaunchSessionDirect, EachLaunchSeedsItsRandomNumbersAndNamesTheSeed) {
    const fs::path dir = fs::temp_directory_path() / ("fl_direct_seed_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto seedOf = [&dir](const std::string& name, const std::string& flags) {
        const fs::path save = dir / name;
        const auto run = programtest::RunFrostline("--save-dir " + save.string() + " --level 1 --frames 1" + flags);
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream log(save / "frostline.log");
        std::string line, seed;
        while (std::getline(log, line)) {
            const auto at = line.find("Random seed ");
            if (at != std::string::npos) seed = line.substr(at + 12);
        }
        return seed;
    };
    const std::string first = seedOf("a", ""), second = seedOf("b", "");
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(seedOf("c", " --seed 42"), "42");
    fs::remove_all(dir);
}

}  // namespace

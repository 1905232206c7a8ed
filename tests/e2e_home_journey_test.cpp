// A returning player's round through the real program, headless, on the real levels: home, the packs
// page, a pack, a level played from its stored solution, back to level select, the same level left
// by the exit popup, home again, the quest page and two claims. Every page is dumped and photographed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "rules/LevelList.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevel = 50;  // number 3 of the second pack
// Every run starts at the same moment, so the quest stamp and the countdown can be compared to the
// second.
constexpr const char* kClock = "--clock 2026-03-14T09:00:00";

// The pages in the order the script opens them; each has a dump and a screenshot of that name.
const std::vector<std::string> kPages = {"01_home",  "02_packs",           "03_level",          "04_play",
                                         "05_complete", "06_level_after_win", "07_exit_popup",
                                         "08_level_after_exit", "09_home_again", "10_quests",  "11_claimed"};

// One script line per move of a level's stored solution, as a player would swipe it.
std::string SolutionLines(const Level& level) {
    // Indexed by the number behind move.dir, so the words must stay in the order of that enum, and
    // dir must be 0 to 3.
    static const char* names[] = {"left", "top", "right", "bottom"};
    std::string lines;
    for (const IndexHelp& move : level.listHelp) {
        // A blank entry gives no swipe. The later check of step expects as many moves as the whole
        // list has entries, so the level chosen must have no blank ones.
        if (move.IsBlank()) continue;
        lines += "swipe " + std::to_string(move.index.row) + " " + std::to_string(move.index.column) + " " +
                 names[static_cast<int>(move.dir)] + "\n";
    }
    return lines;
}

// Reads bytes unchanged, which the PNG check needs; a file that cannot be opened gives an empty
// string.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each search starts again from the beginning of the text, so the replacement must not contain the
// marker, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& with) {
    for (size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, marker.size(), with);
}

class HomeJourney : public testing::Test {
protected:
    fs::path dir;
    std::string output;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("fl_e2e_home_" + std::to_string(::getpid()));
        // Clears what a killed earlier run with the same process id may have left, since an old
        // save would change every number the journey expects.
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the program on the same save folder and clock each time, so a second call continues
    // as the player of the first. The output is kept for the messages of failed checks.
    int Run(const std::string& arguments) {
        const programtest::ProgramRun run =
            programtest::RunFrostline("--save-dir " + (dir / "save").string() + " " + kClock + " " + arguments);
        output = run.output;
        return run.status;
    }
    // The journey's script with this test's folder and the level's swipes filled in.
    std::string Script(const std::string& solution) const {
        std::string text = FileText(std::string(FL_TEST_DATA_DIR) + "/e2e/home_journey.script");
        // The marker is replaced along with its line end, because each solution line brings its
        // own and no blank line should remain.
        ReplaceAll(text, "@SOLUTION@\n", solution);
        ReplaceAll(text, "@DIR@", dir.string());
        const fs::path out = dir / "journey.script";
        std::ofstream(out) << text;
        return out.string();
    }
    // A page that was not written, or not as valid JSON, comes back as a discarded value, which is
    // no object and so fails the check made when the pages are gathered.
    json Page(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        return json::parse(in, nullptr, false);
    }
};

// Two runs share one save: a short first one that sets it up, then the scripted journey. The dumps
// are all loaded before anything is compared, and the blocks below then follow the pages in order,
// so a number in one block often explains the next.
TEST_F(HomeJourney, ReturningPlayerPlaysALevelFromHomeAndClaimsQuestRewards) {
    const auto levels = LevelList::LoadPacked(std::string(FL_BIN_DIR) + "/Resources");
    ASSERT_TRUE(levels) << levels.Error();
    // The swipes come from the same packed list the test compares against, so a changed solution
    // needs no change here. An index past the end of the list throws.
    const std::string solution = SolutionLines(levels.Value().levels.at(kLevel));
    ASSERT_FALSE(solution.empty());

    ASSERT_EQ(Run("--frames 5"), 0) << output;  // the first run: its set-up, then the game-play screen
    ASSERT_EQ(Run("--script " + Script(solution)), 0) << output;

    std::map<std::string, json> pages;
    for (const std::string& name : kPages) {
        pages[name] = Page(name);
        ASSERT_TRUE(pages[name].is_object()) << name;
    }
    // An absent key reads as -1, so expecting -1 means that the key was never written to the save.
    const auto prefs = [&](const std::string& page, const std::string& key) {
        return pages[page]["prefs"]["int"].value(key, -1);
    };
    // A text missing from the page's dump reads as "<not shown>", so a hidden label can be
    // expected just like a visible one.
    const auto text = [&](const std::string& page, const std::string& name) {
        return pages[page]["texts"].value(name, std::string("<not shown>"));
    };
    // Takes the number as the player sees it, from 1, and turns it into a position from 0.
    const auto thumbnail = [&](const std::string& page, int number) { return pages[page]["level"]["thumbnails"][number - 1]; };
    // Builds a whole thumbnail entry; the comparison covers the full object, so an extra or
    // missing field fails too.
    const auto mark = [](int level, bool lock, bool complete) {
        return json{{"level", level}, {"isLock", lock}, {"complete", complete}};
    };

    {
        SCOPED_TRACE("home, then the packs page");
        EXPECT_EQ(pages["01_home"]["scene"], "Home");
        EXPECT_EQ(pages["01_home"]["home"]["index"], 0);
        EXPECT_EQ(text("01_home", "txtNamePack"), "Cinder Field\n<size=25>Level - 3</size>");
        EXPECT_EQ(text("01_home", "txtCoin"), "20");
        EXPECT_EQ(text("01_home", "txtHint"), "3");
        EXPECT_EQ(pages["02_packs"]["home"]["index"], 1);
        EXPECT_EQ(pages["02_packs"]["home"]["menu"], 1);
        // The pack starts at index 50 - 3 + 1 = 48, so the two finished levels are 48 and 49.
        EXPECT_EQ(text("02_packs", "txtNumberlevel:1"), "2/48");
        EXPECT_EQ(pages["02_packs"]["home"]["packs"][2]["locked"], true);
    }
    {
        SCOPED_TRACE("level select of pack 1, then the level");
        EXPECT_EQ(pages["03_level"]["scene"], "Level");
        EXPECT_EQ(pages["03_level"]["level"]["pack"], 1);
        EXPECT_EQ(pages["03_level"]["level"]["thumbnails"].size(), 48u);
        // Numbers 2, 3 and 4 are the indices 49, 50 and 51: one finished, one open to play, one
        // still locked. The win below has to move this border by exactly one.
        EXPECT_EQ(thumbnail("03_level", 2), mark(49, false, true));
        EXPECT_EQ(thumbnail("03_level", 3), mark(kLevel, false, false));
        EXPECT_EQ(thumbnail("03_level", 4), mark(51, true, false));
        EXPECT_EQ(pages["04_play"]["scene"], "GamePlay");
        EXPECT_EQ(pages["04_play"]["gameplay"]["numberLevel"], kLevel);
        EXPECT_EQ(text("04_play", "txtLevel"), "Level 3");
    }
    {
        SCOPED_TRACE("the stored solution wins the level");
        const json& game = pages["05_complete"]["gameplay"];
        EXPECT_EQ(game["popupShow"], 2);
        EXPECT_EQ(game["step"], static_cast<int>(levels.Value().levels[kLevel].listHelp.size()));
        // The progress mark moves from the level just won to the next index, 51.
        EXPECT_EQ(prefs("05_complete", "level_current"), kLevel + 1);
        EXPECT_EQ(prefs("05_complete", "QUESTLEVEL"), 5);
        EXPECT_EQ(text("05_complete", "txtTitleComplete"), "Cinder Field - 3");
        // Three of the pack's 48 levels are now finished: 3 / 48 = 0.0625, shown as 6.25%.
        EXPECT_EQ(text("05_complete", "txtDiscription"), "<color=while>6.25%</color> proceeded to complete this pack.");
    }
    {
        SCOPED_TRACE("back to level select, the level replayed and left by the exit popup");
        EXPECT_EQ(pages["06_level_after_win"]["scene"], "Level");
        EXPECT_EQ(thumbnail("06_level_after_win", 3), mark(kLevel, false, true));
        EXPECT_EQ(thumbnail("06_level_after_win", 4), mark(51, false, false));
        EXPECT_EQ(pages["07_exit_popup"]["gameplay"]["popupShow"], 1);
        EXPECT_EQ(text("07_exit_popup", "txtExitTitle"), "Leave this level?");
        EXPECT_EQ(pages["08_level_after_exit"]["scene"], "Level");
        // Compares the whole level part of the two dumps, so leaving by the popup may change no
        // thumbnail and no pack.
        EXPECT_EQ(pages["08_level_after_exit"]["level"], pages["06_level_after_win"]["level"]);
        EXPECT_EQ(prefs("08_level_after_exit", "level_current"), kLevel + 1) << "a replay moves nothing";
        EXPECT_EQ(prefs("08_level_after_exit", "QUESTLEVEL"), 5);
    }
    {
        SCOPED_TRACE("home again, the quest page");
        EXPECT_EQ(pages["09_home_again"]["scene"], "Home");
        // Index 51 is number 51 - 48 + 1 = 4 in its pack.
        EXPECT_EQ(text("09_home_again", "txtNamePack"), "Cinder Field\n<size=25>Level - 4</size>");
        EXPECT_EQ(text("09_home_again", "txtNumberlevel:1"), "3/48");
        const json& quests = pages["10_quests"];
        EXPECT_EQ(quests["home"]["index"], -1);
        EXPECT_EQ(quests["home"]["menu"], 3);
        // Stamped by the first visit (after the 2 s caption); the second visit, within the period, renews nothing.
        EXPECT_EQ(quests["prefs"]["string"]["TIME_QUEST"], "2026-03-14T09:00:02");
        // The countdown is exact to the second, so a longer or shorter wait in the script before
        // this page changes the expected text.
        EXPECT_EQ(text("10_quests", "txtTimeRequest"), "Reset in 05:59:45");
        EXPECT_EQ(text("10_quests", "txtInfo:Quest_1"), "Complete level: 5/5") << "the level just won was the fifth";
        EXPECT_EQ(text("10_quests", "txtClaim:Quest_1"), "CLAIM");
        EXPECT_EQ(text("10_quests", "txtInfo:UseUndo"), "Used 10/10");
        EXPECT_EQ(text("10_quests", "txtClaim:UseUndo"), "CLAIM");
        EXPECT_EQ(text("10_quests", "txtInfo:Quest_2"), "Cinder Field\nLevel - 10");
        EXPECT_EQ(text("10_quests", "txtProcess:Quest_2"), "IN PROGRESS");
    }
    {
        SCOPED_TRACE("both rewards claimed");
        // The claims add 5 coins to the 20 and one hint to the 3 seen on the first home page. The
        // save and the labels are checked separately, as either could be updated without the
        // other.
        EXPECT_EQ(prefs("11_claimed", "coin_current"), 25);
        EXPECT_EQ(prefs("11_claimed", "hint"), 4);
        EXPECT_EQ(text("11_claimed", "txtCoin"), "25");
        EXPECT_EQ(text("11_claimed", "txtHint"), "4");
        // The loop variable is a std::string because the keys below are made with +, which does
        // not join two literals. The key has no separator: "COMPLETE_QUESTQuest_1".
        for (const std::string kind : {"Quest_1", "UseUndo"}) {
            EXPECT_EQ(prefs("11_claimed", "COMPLETE_QUEST" + kind), 1) << kind;
            // Only the claimed mark is left, and it carries no text.
            EXPECT_EQ(text("11_claimed", "txtClaim:" + kind), "<not shown>") << kind;
            EXPECT_EQ(text("11_claimed", "txtProcess:" + kind), "<not shown>") << kind;
        }
        EXPECT_EQ(prefs("11_claimed", "COMPLETE_QUESTQuest_2"), -1) << "nothing else claimed";
        EXPECT_EQ(text("11_claimed", "txtProcess:Quest_2"), "IN PROGRESS");
    }

    // Every step changed the screen: each picture is a whole PNG and differs from the one before.
    std::string before;
    // Only neighbouring pages are compared, as the journey returns to some screens and those may
    // look alike. On the first pass before is empty, so any picture passes that check.
    for (const std::string& name : kPages) {
        const std::string png = FileText(dir / (name + ".png"));
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_GT(png.size(), 20000u) << name;
        EXPECT_NE(png, before) << name << " looks like the page before it";
        before = png;
    }
}

}  // namespace

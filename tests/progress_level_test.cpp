// The level-select screen: thumbnails of the selected pack, their marks, miniatures and taps.
#include <gtest/gtest.h>

#include <vector>

#include "progress/CellColor.h"
#include "progress/LevelChoose.h"
#include "settings/Setting.h"
#include "progress_screens.h"
#include "shell/Velk_Lib.h"

namespace progresstest {
namespace {

// A test boots the home screen first and then opens the level select, so Thumbnails has a scene to
// look in.
class LevelSelect : public ProgressScreens {
protected:
    // Collects the thumbnails in child order, which the tests rely on: entry n - 1 is number n.
    // The cast skips children of other types, and the list is empty if there is no "contents"
    // node. The pointers belong to the scene and end with it.
    std::vector<LevelChoose*> Thumbnails() const {
        std::vector<LevelChoose*> out;
        if (engine::Node* contents = Find("contents"))
            for (auto& child : contents->Children())
                if (auto* t = dynamic_cast<LevelChoose*>(child.get())) out.push_back(t);
        return out;
    }
};

enum class Mark { completed, open, locked };

// The lock is asked first, so a locked thumbnail counts as locked whatever its completion mark
// shows.
Mark MarkOf(const LevelChoose& t) {
    if (t.isLock) return Mark::locked;
    return t.complete->ActiveSelf() ? Mark::completed : Mark::open;
}

struct PackCase {
    int levelCurrent;
    int pack;
    int count;
    int completed;  // numbers 1..completed are completed
    int open;       // the one open number, 0 for none
};

TEST_F(LevelSelect, ThumbnailsAreMarkedFromTheFrontier) {
    // Inside a pack, level_current - pack * 48 numbers are completed and the next one is open: 50
    // - 48 = 2 completed, number 3 open. The last pack ends after 7 * 48 + 47 = 383 levels, so a
    // frontier of 383 lies past the last index, 382, and leaves no open number.
    const PackCase cases[] = {
        {50, 1, 48, 2, 3},    // index 50 is number 3 of pack 1
        {0, 0, 48, 0, 1},     // a fresh store, no "level_current": only the first level is open
        {336, 7, 47, 0, 1},   // the last pack holds 47 levels
        {383, 7, 47, 47, 0},  // all levels completed
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE("level_current " + std::to_string(c.levelCurrent) + ", pack " + std::to_string(c.pack));
        if (c.levelCurrent == 0) {
            BootHome();
        } else {
            BootHome({{"level_current", c.levelCurrent}});
        }
        OpenLevelSelect(c.pack);
        const auto thumbs = Thumbnails();
        // Fatal, because the loop below indexes up to the expected count.
        ASSERT_EQ(static_cast<int>(thumbs.size()), c.count);
        for (int n = 1; n <= c.count; ++n) {
            const LevelChoose& t = *thumbs[n - 1];
            EXPECT_EQ(t.level, c.pack * 48 + n - 1);
            EXPECT_EQ(t.Name(), "LevelChoose:" + std::to_string(t.level));
            EXPECT_EQ(TextOf("txtNumberLevel:" + std::to_string(t.level)), std::to_string(n));
            const Mark expected = n <= c.completed ? Mark::completed : n == c.open ? Mark::open : Mark::locked;
            EXPECT_EQ(MarkOf(t), expected) << "number " << n;
            // Compares two truths: the background has colorBG exactly when the thumbnail is
            // locked.
            EXPECT_EQ(t.imgBg->color == t.colorBG, expected == Mark::locked) << "number " << n;
            EXPECT_EQ(t.objLock->ActiveSelf(), expected == Mark::locked) << "number " << n << ": the lock";
        }
        EXPECT_EQ(TextOf("txtNamePack"), c.pack == 1 ? "Cinder Field" : c.pack == 0 ? "Pale Harbor" : "Copper Marsh");
        TearDown();
        store = {};
    }
}

// Pack 8 would start at index 8 * 48 = 384, beyond the 383 levels, yet its heading still appears.
TEST_F(LevelSelect, PackEightShowsNoThumbnails) {
    BootHome({{"level_current", 383}});
    OpenLevelSelect(8);
    EXPECT_TRUE(Thumbnails().empty());
    EXPECT_EQ(TextOf("txtNamePack"), "Frost Canyon");
}

TEST_F(LevelSelect, MiniatureDrawsBlocksAndOtherTilesApartAndSkipsBlanks) {
    BootHome({{"level_current", 60}});
    OpenLevelSelect(1);
    auto* t = FindAs<LevelChoose>("LevelChoose:49");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->row, 2);
    ASSERT_EQ(t->column, 3);
    struct Square {
        int r, c;
        bool shown;
        bool block;
    };
    // MakeLevels gives level 49 this 2 x 3 grid: kind 5 at (0, 1) is drawn as a block, kind 13 as
    // a plain square, kind 0 at (0, 2) is blank, and (1, 0) and (1, 1) are not listed at all.
    // Blank and unlisted cells keep a hidden square.
    const Square squares[] = {{0, 0, true, false}, {0, 1, true, true},   {0, 2, false, false},
                              {1, 0, false, false}, {1, 1, false, false}, {1, 2, true, false}};
    for (const Square& s : squares) {
        SCOPED_TRACE(std::to_string(s.r) + "," + std::to_string(s.c));
        CellColor* square = t->GetCell(Index(s.r, s.c));
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->ActiveSelf(), s.shown);
        if (s.shown) {
            EXPECT_EQ(square->img->color, s.block ? t->color2 : t->color1);
            EXPECT_EQ(square->picture, s.block ? "level_thumb_block" : "level_thumb_square") << "shape, not colour alone";
        }
        // Centred on the content, 15 units apart, row 0 on top.
        EXPECT_FLOAT_EQ(square->anchoredPosition.x, (s.c - 1) * 15.0f);
        // The middle of two rows is 0.5, so row 0 lies at 7.5 and row 1 at -7.5; columns 0 to 2
        // lie at -15, 0 and 15.
        EXPECT_FLOAT_EQ(square->anchoredPosition.y, (0.5f - s.r) * 15.0f);
    }
    EXPECT_EQ(t->GetCell(Index(2, 0)), nullptr);
    EXPECT_EQ(t->GetCell(Index(0, -1)), nullptr);
    // Two rows of three. The level's entry at (5, 5) is outside the grid and gets no square.
    EXPECT_EQ(t->content->ChildCount(), 6u);
}

TEST_F(LevelSelect, LockedThumbnailAnswersWithANoticeOnly) {
    BootHome({{"level_current", 50}});
    OpenLevelSelect(1);
    // An index outside pack 1, so a write by the locked tap would show below.
    Setting::LEVEL_SELECTED = 7;
    Click("LevelChoose:51");
    Frames(40);
    EXPECT_EQ(Notice(), "Complete level previwer.");
    EXPECT_EQ(Setting::LEVEL_SELECTED, 7);
    EXPECT_EQ(app->ActiveScene(), "Level");
    EXPECT_FALSE(app->SceneSwitchPending());
}

TEST_F(LevelSelect, OpenAndCompletedThumbnailsOpenTheirLevel) {
    // 50 is the open level at the frontier, 48 a completed one.
    for (int level : {50, 48}) {
        BootHome({{"level_current", 50}});
        OpenLevelSelect(1);
        // The recorded calls outlive the app of each round, so the click is measured as a
        // difference.
        const int sounds = ButtonSounds();
        Click("LevelChoose:" + std::to_string(level));
        EXPECT_EQ(ButtonSounds(), sounds + 1);
        EXPECT_EQ(Setting::LEVEL_SELECTED, level);
        ASSERT_TRUE(RunUntilScene("GamePlay"));
        EXPECT_EQ(Notice(), "");
        TearDown();
    }
}

TEST_F(LevelSelect, GamePlayLeadsBackToThePackOfTheLevelPlayed) {
    BootHome({{"level_current", 100}});
    OpenLevelSelect(1);
    Click("LevelChoose:60");
    Setting::PACK_SELECTED = 0;  // the game-play screen sets it from its level
    ASSERT_TRUE(RunUntilScene("GamePlay"));
    // The completion popup's way back names the scene in capitals.
    Velk_Lib::velk_Lib->LoadScene("LEVEL");
    ASSERT_TRUE(RunUntilScene("Level"));
    // Level 60 belongs to pack 60 / 48 = 1, so this heading shows that the 0 set above was
    // replaced.
    EXPECT_EQ(TextOf("txtNamePack"), "Cinder Field");
    ASSERT_NE(Find("LevelChoose:60"), nullptr);
    EXPECT_FALSE(Velk_Lib::velk_Lib->LoadScenePending());
}

TEST_F(LevelSelect, BackKeyAndBackButtonLeadHome) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        BootHome({{"level_current", 50}});
        OpenLevelSelect(1);
        if (key) {
            app->GetInput().PressKey(engine::Key::Back);
        } else {
            Click("BtnBack");
        }
        ASSERT_TRUE(RunUntilScene("Home"));
        EXPECT_EQ(Notice(), "");
        TearDown();
    }
}

}  // namespace
}  // namespace progresstest

// Every shipped level's stored solution played at several paces, moves following each other before,
// while and after the earlier pieces land: once every piece has arrived, each cell shows exactly
// what its kind says.
#include <random>

#include "rules/LevelList.h"
#include "pieces_fixture.h"

namespace {

class PaceTest : public piecestest::PiecesTest {};

TEST_F(PaceTest, EveryStoredSolutionEndsWithPicturesThatMatchTheKinds) {
    auto levels = LevelList::LoadPacked(std::string(FL_BIN_DIR) + "/Resources");
    ASSERT_TRUE(levels) << levels.Error();
    std::mt19937 random(5);
    // Frames between moves: all in one frame, quicker than a piece crosses a cell, about one cell,
    // and a random pace.
    const int paces[] = {0, 2, 6, 10, 14, -1};
    int played = 0;
    for (size_t index = 0; index < levels.Value().levels.size(); ++index) {
        const Level& level = levels.Value().levels[index];
        for (int pace : paces) {
            Open(level, 1);
            for (const IndexHelp& entry : level.listHelp) {
                if (entry.IsBlank()) continue;
                ASSERT_TRUE(Swipe(entry.index.row, entry.index.column, entry.dir)) << "level index " << index;
                Frames(pace >= 0 ? pace : static_cast<int>(random() % 21));
            }
            ASSERT_TRUE(board->CheckGameComplete()) << "level index " << index;
            ASSERT_TRUE(Settle()) << "level index " << index;
            EXPECT_EQ(Mismatches(), "") << "level index " << index << ", pace " << pace;
            ++played;
        }
    }
    EXPECT_GE(played, 6 * 383);
}

}  // namespace

// Undo and restart on the game-play screen: what one undo takes back, mid-flight and after fire,
// the coin charge and its notice, the undo button's look, restart; the notice popup itself.
#include <algorithm>
#include <random>

#include "engine/Image.h"
#include "engine/Text.h"
#include "pieces/Fire.h"
#include "pieces_fixture.h"
#include "shell/NotifyPopup.h"

namespace {

using piecestest::PiecesTest;

const std::string kQuestUndo = "QUESTUseUndo";

class UndoTest : public PiecesTest {
protected:
    void Ready(int coins) {
        Setting::SetInPrefab(Setting::HELP_GAME, 0);
        Setting::SetInPrefab(Setting::COIN_CURRENT, coins);
    }
    int Coins() const { return Setting::GetInPrefab(Setting::COIN_CURRENT, 0); }
    NotifyPopup& Notice() const { return *Velk_Lib::velk_Lib->notify; }

    struct CellState {
        TileType kind;
        int step, stepFire;
        std::vector<int> stamps;
        bool empty, actived, iceDrop, iceShown, fireShown, stopShown, treeShown, fill;
        bool operator==(const CellState&) const = default;
        friend void PrintTo(const CellState& c, std::ostream* os) {
            *os << "{kind " << static_cast<int>(c.kind) << ", step " << c.step << ", stepFire " << c.stepFire
                << ", stamps " << c.stamps.size() << ", empty " << c.empty << ", actived " << c.actived << ", iceDrop "
                << c.iceDrop << ", ice " << c.iceShown << ", fire " << c.fireShown << ", stop " << c.stopShown
                << ", tree " << c.treeShown << ", fill " << c.fill << "}\n";
        }
    };
    std::vector<CellState> Board() const {
        std::vector<CellState> out;
        for (const auto& line : board->gridCell)
            for (const Cell* c : line)
                out.push_back({c->typeTile, c->step, c->stepFire, c->listStepTemp, c->Empty(), c->isActived,
                               c->iceDrop, Shown(c->objIce), Shown(c->objFireBlock), Shown(c->objStopBlock), Shown(c->objTree),
                               c->tileFill->ActiveSelf()});
        return out;
    }
};

// Moves played to rest, then taken back one by one: after each undo every cell is as it was before
// that move, kind, stamps, flags and pictures.
TEST_F(UndoTest, EachUndoGivesBackTheBoardBeforeItsMove) {
    struct Move {
        int r, c;
        Direction dir;
    };
    struct Case {
        const char* name;
        std::vector<std::string> map;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        // A fire comes to rest on a cell an earlier fire burnt: undone, the cell is empty again.
        {"FireRestsWhereFireBurnt", {"#F#", "1.F", "#.#"},
         {{1, 0, Direction::right}, {0, 1, Direction::bottom}, {1, 2, Direction::left}}},
        // A fire resting on the level's own ice gives that ice back.
        {"FireOnTheLevelsIce", {"FI"}, {{0, 0, Direction::right}}},
        {"FireOverTheLevelsIce", {"FII."}, {{0, 0, Direction::right}}},
        {"IceFireIce", {"2..F", "##1#"}, {{0, 0, Direction::right}, {0, 3, Direction::left}, {1, 2, Direction::top}}},
        {"StopOverIceAndBonsai", {"S.", "1B"}, {{1, 0, Direction::right}, {0, 0, Direction::right}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMap(c.map);
        Ready(10);
        std::vector<std::vector<CellState>> before;
        for (const Move& m : c.moves) {
            before.push_back(Board());
            ASSERT_TRUE(Swipe(m.r, m.c, m.dir));
            Frames(60);
        }
        for (size_t k = c.moves.size(); k-- > 0;) {
            board->Btn_Undo();
            Frames(60);
            EXPECT_EQ(Board(), before[k]) << "undoing move " << k + 1;
        }
    }
}

// Random boards, random legal moves and undos at random paces. Whenever a move is undone, every
// cell must be as on the same board played without that move (and what was played on top of it
// and undone before it): what was before the move, carried on by the pieces still travelling. Once
// all pieces have arrived, the pictures say the kinds.
class RandomUndo : public UndoTest {
protected:
    struct Op {
        bool undo;
        int r, c;
        Direction dir;
        int frames;  // played after the op
    };

    static std::vector<std::string> RandomMap(std::mt19937& random) {
        static const char cells[] = "....II.B11223345SSFFF<^>v#";
        auto below = [&random](int n) { return static_cast<int>(random() % n); };
        std::vector<std::string> map(2 + below(4), std::string(2 + below(4), '.'));
        for (auto& line : map)
            for (char& c : line) c = cells[below(sizeof cells - 1)];
        return map;
    }

    // Plays a random history on `map`; returns it with, for each undo, the board right after it.
    std::vector<Op> PlayRandom(const std::vector<std::string>& map, std::mt19937& random,
                               std::vector<std::vector<CellState>>& afterUndo) {
        OpenMap(map);
        Ready(1000);
        std::vector<Op> ops;
        for (int n = 0; n < 24; ++n) {
            Op op{board->step > 0 && random() % 3 == 0, 0, 0, Direction::left, static_cast<int>(random() % 20)};
            if (op.undo) {
                board->Btn_Undo();
                afterUndo.push_back(Board());
            } else if (!RandomMove(random, op)) {
                break;
            }
            ops.push_back(op);
            Frames(op.frames);
        }
        EXPECT_TRUE(Settle());
        EXPECT_EQ(Mismatches(), "") << Describe(map, ops);
        return ops;
    }

    bool RandomMove(std::mt19937& random, Op& op) {
        std::vector<Op> moves;
        for (int r = 0; r < board->row; ++r)
            for (int c = 0; c < board->column; ++c)
                for (int d = 0; d < 4; ++d) moves.push_back({false, r, c, static_cast<Direction>(d), 0});
        std::shuffle(moves.begin(), moves.end(), random);
        for (const Op& m : moves) {
            const Cell* cell = At(m.r, m.c);
            if (cell->typeCell != GridType::normal || !IsBlock(cell->typeTile) || cell->isActived) continue;
            if (!Swipe(m.r, m.c, m.dir)) continue;
            op.r = m.r, op.c = m.c, op.dir = m.dir;
            return true;
        }
        return false;
    }

    static std::string Describe(const std::vector<std::string>& map, const std::vector<Op>& ops) {
        std::string out;
        for (const std::string& line : map) out += line + "\n";
        for (const Op& op : ops) {
            out += op.undo ? "undo" : "move " + std::to_string(op.r) + " " + std::to_string(op.c) + " " +
                                          std::to_string(static_cast<int>(op.dir));
            out += ", " + std::to_string(op.frames) + " frames\n";
        }
        return out;
    }

    // The board right after op `at`, played with ops first..last left out (their frames still pass).
    std::vector<CellState> Replay(const std::vector<std::string>& map, const std::vector<Op>& ops, size_t first,
                                  size_t last) {
        OpenMap(map);
        Ready(1000);
        for (size_t i = 0; i < last; ++i) {
            const Op& op = ops[i];
            if (i < first) {
                if (op.undo) {
                    board->Btn_Undo();
                } else {
                    EXPECT_TRUE(Swipe(op.r, op.c, op.dir));
                }
            }
            if (i + 1 < last) Frames(op.frames);
        }
        return Board();
    }
};

TEST_F(RandomUndo, EveryUndoGivesBackTheBoardWithoutItsMove) {
    std::mt19937 random(13);
    int undos = 0;
    for (int k = 0; k < 1500; ++k) {
        const auto map = RandomMap(random);
        std::vector<std::vector<CellState>> afterUndo;
        const std::vector<Op> ops = PlayRandom(map, random, afterUndo);
        // Pair each undo with the move it took back.
        std::vector<size_t> open;
        size_t seen = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            if (!ops[i].undo) {
                open.push_back(i);
                continue;
            }
            const size_t move = open.back();
            open.pop_back();
            const auto without = Replay(map, ops, move, i + 1);
            EXPECT_EQ(afterUndo[seen], without) << "board " << k << ", undo at op " << i << " of the move at op " << move
                                                << "\n" << Describe(map, ops);
            ++seen;
            ++undos;
        }
    }
    EXPECT_GT(undos, 1000);  // the sample must exercise undo
}

TEST_F(UndoTest, UndoMidFlightStopsThePiecesAndNothingLandsAfter) {
    OpenMap({"3.B."});
    Ready(10);
    const auto fresh = Board();
    Cell* block = At(0, 0);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    Frames(20);  // piece 0 is dropping into A, pieces 1 and 2 are between cells
    TakeSounds();
    board->Btn_Undo();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"undo"});
    EXPECT_FALSE(Shown(block->tfBlock));
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(block->listBlockIce[k]->ActiveSelf());
        EXPECT_EQ(block->listBlockIce[k]->LocalPosition(), engine::Vec3(0, k * 0.17f, 0));
    }
    EXPECT_EQ(block->tileRender->picture, "tile_block_three");
    EXPECT_EQ(board->step, 0);
    EXPECT_TRUE(board->stack.empty());
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(Setting::GetInPrefab(kQuestUndo, 0), 1);
    const auto sounds = SoundFrames(60);
    EXPECT_EQ(sounds.count("icedrop"), 0u);
    EXPECT_EQ(sounds.count("tree"), 0u);
    EXPECT_EQ(sounds.count("swap"), 0u);
    EXPECT_EQ(Board(), fresh);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(block->listBlockIce[k]->LocalPosition(), engine::Vec3(0, k * 0.17f, 0));
}

// Taken back while its ice is still dropping in, a cell ends with no ice, whatever it was.
TEST_F(UndoTest, UndoDuringTheLandingDropLeavesNoIce) {
    for (const char* map : {"1.", "1B"}) {
        SCOPED_TRACE(map);
        OpenMap({map});
        Ready(10);
        const auto fresh = Board();
        ASSERT_TRUE(Swipe(0, 0, Direction::right));
        Frames(18);  // landed at 16, the drop ends at 24
        ASSERT_TRUE(Shown(At(0, 1)->objIce));
        board->Btn_Undo();
        Frames(20);
        EXPECT_EQ(Board(), fresh);
    }
}

// Ice, a fire that melts it, ice again in the melted cell; undo the refill, then the fire.
TEST_F(UndoTest, IceFireIceThenTwoUndosBringTheFirstIceBack) {
    OpenMap({"2..F",
             "##1#"});
    Ready(10);
    Cell *A = At(0, 1), *B = At(0, 2);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    Frames(60);
    const auto afterIce = Board();
    ASSERT_TRUE(Swipe(0, 3, Direction::left));
    Frames(60);
    ASSERT_TRUE(Swipe(1, 2, Direction::top));
    Frames(60);
    ASSERT_EQ(B->step, 3);
    ASSERT_EQ(B->listStepTemp, std::vector<int>{1});
    board->Btn_Undo();
    EXPECT_EQ(B->typeTile, TileType::none);
    EXPECT_EQ(B->step, 1);
    EXPECT_TRUE(B->listStepTemp.empty());
    EXPECT_TRUE(B->Empty());
    board->Btn_Undo();
    EXPECT_EQ(B->typeTile, TileType::tile_ice);
    EXPECT_TRUE(B->iceDrop);
    EXPECT_EQ(A->typeTile, TileType::tile_ice);
    EXPECT_TRUE(At(0, 3)->blockFire->ActiveSelf());  // back in its hidden holder
    EXPECT_FALSE(Shown(At(0, 3)->tfBlock));
    EXPECT_EQ(Board(), afterIce);
    EXPECT_EQ(Coins(), 8);
}

// Undoing a fire before the ice it melted has landed: that ice shows when it lands, not before,
// and no smoke comes.
TEST_F(UndoTest, UndoingAFireOverTravellingIceLeavesTheIceToItsLanding) {
    OpenMap({"2..F"});
    Ready(10);
    Cell *A = At(0, 1), *B = At(0, 2);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    ASSERT_TRUE(Swipe(0, 3, Direction::left));
    Frames(20);  // the fire has crossed B; B's ice lands at 31
    board->Btn_Undo();
    EXPECT_EQ(B->typeTile, TileType::tile_ice);
    EXPECT_FALSE(Shown(B->objIce));
    EXPECT_TRUE(Shown(A->objIce));  // landed at 16, never burnt
    const auto sounds = SoundFrames(40);
    EXPECT_EQ(sounds.at("icedrop"), std::vector<int>{11});
    EXPECT_EQ(sounds.count("icesmoke"), 0u);
    EXPECT_TRUE(Shown(B->objIce));
    EXPECT_TRUE(B->iceDrop);
    EXPECT_EQ(A->typeTile, TileType::tile_ice);
    EXPECT_FALSE(Shown(A->objFireBlock));
}

TEST_F(UndoTest, OneCoinPaysOneUndoThenTheNoticeSaysNotEnoughtCoin) {
    OpenMap({"1..1"});
    Ready(1);
    auto* txtCoin = board->CreateChild<engine::Text>("txtCoin");
    board->txtCoin = txtCoin;
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    board->Btn_Undo();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(txtCoin->GetText(), "0");
    EXPECT_EQ(board->stack.size(), 0u);
    ASSERT_TRUE(Swipe(0, 3, Direction::left));
    Frames(30);
    TakeSounds();
    const auto before = Board();
    board->Btn_Undo();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"undo", "showpopup"}));
    EXPECT_TRUE(Notice().isShow);
    EXPECT_TRUE(Shown(&Notice()));
    EXPECT_EQ(Notice().txtNotify->GetText(), "Not enought coin");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Setting::GetInPrefab(kQuestUndo, 0), 1);
    EXPECT_EQ(board->stack.size(), 1u);
    EXPECT_EQ(board->step, 1);
    EXPECT_EQ(Board(), before);
}

// Undo and restart are half seen while a press would do nothing: on an empty stack (and restart
// while the tutorial is pending).
TEST_F(UndoTest, UndoAndRestartAreHalfSeenWhileTheyWouldDoNothing) {
    OpenMap({"1."});
    Ready(5);
    struct {
        int shown = 0;
    } ads;
    services.showInterstitial = [&ads] { ++ads.shown; };
    auto* undo = app->FindNodeAs<engine::Image>("Btn_Undo");
    auto* restart = app->FindNodeAs<engine::Image>("Btn_Restart");
    ASSERT_EQ(undo, board->imgUndo);
    ASSERT_EQ(restart, board->imgRestart);
    EXPECT_FLOAT_EQ(undo->color.a, 0.5f);
    EXPECT_FLOAT_EQ(restart->color.a, 0.5f);
    board->Btn_Restart();
    EXPECT_FALSE(app->SceneSwitchPending());
    EXPECT_TRUE(TakeSounds().empty());
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    EXPECT_FLOAT_EQ(undo->color.a, 1.0f);
    EXPECT_FLOAT_EQ(restart->color.a, 1.0f);
    board->Btn_Undo();
    EXPECT_FLOAT_EQ(undo->color.a, 0.5f);
    EXPECT_FLOAT_EQ(restart->color.a, 0.5f);
    board->Btn_Restart();
    EXPECT_FALSE(app->SceneSwitchPending());
    EXPECT_EQ(ads.shown, 0);

    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    TakeSounds();
    board->Btn_Restart();
    EXPECT_TRUE(app->SceneSwitchPending());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"button"});
    EXPECT_EQ(ads.shown, 1);
    Frames(1);
    board = GamePlayController::gamePlayController;
    EXPECT_EQ(board->step, 0);
    EXPECT_EQ(At(0, 1)->typeTile, TileType::none);

    // The first level's pending tutorial holds restart, whatever the stack.
    Setting::SetInPrefab(Setting::HELP_GAME, 1);
    OpenMap({"1.."}, 0);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    EXPECT_FLOAT_EQ(board->imgRestart->color.a, 0.5f);
}

TEST_F(UndoTest, ThePendingTutorialOrAHintOnScreenIgnoreUndo) {
    OpenMap({"1."}, 0);
    Setting::SetInPrefab(Setting::COIN_CURRENT, 5);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    board->Btn_Undo();  // help_game reads 1 until the tutorial is done
    board->Btn_Restart();
    EXPECT_FALSE(app->SceneSwitchPending());
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    board->isHint = true;
    board->Btn_Undo();
    EXPECT_EQ(board->stack.size(), 1u);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(UndoTest, ASecondNoticeWhileOneIsUpOrClosingIsDropped) {
    OpenMap({"1."});
    NotifyPopup& notice = Notice();
    notice.ShowNotify("first");
    Frames(30);
    EXPECT_EQ(notice.objPopup->LocalScale(), engine::Vec3(1, 1, 1));
    notice.ShowNotify("second");
    EXPECT_EQ(notice.txtNotify->GetText(), "first");
    notice.BtnOK();
    Frames(29);
    notice.ShowNotify("third");
    EXPECT_TRUE(notice.isShow);
    EXPECT_EQ(notice.txtNotify->GetText(), "first");
    Frames(1);
    EXPECT_FALSE(notice.isShow);
    EXPECT_FALSE(notice.ActiveSelf());
    notice.ShowNotify("fourth");
    EXPECT_EQ(notice.txtNotify->GetText(), "fourth");
}

}  // namespace

// Undo and restart on the game-play screen: what one undo takes back, mid-flight and after fire,
// the coin charge and its notice, the undo button's look, restart; the notice popup itself.
#include "engine/Image.h"
#include "engine/Text.h"
#include "pieces/Fire.h"
#include "pieces_fixture.h"
#include "play/InterstitialAds.h"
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

// What one cell becomes when the move that stamped it is taken back, by its kind.
TEST_F(UndoTest, RevertCellWalksEachKindBack) {
    struct Case {
        TileType kind;
        int step;
        std::vector<int> stamps;
        TileType after;
        int stepAfter;
        bool empty, ice;
    };
    const Case cases[] = {
        {TileType::tile_ice, 5, {3}, TileType::none, 3, true, false},
        {TileType::tile_ice, 5, {}, TileType::none, 0, true, false},
        {TileType::tile_stop, 5, {2}, TileType::none, 2, true, false},
        {TileType::tile_bonsai, 5, {}, TileType::block_bonsai, 0, true, false},
        {TileType::tile_fire, 0, {}, TileType::none, 0, true, false},
        {TileType::tile_fire, 4, {}, TileType::tile_ice, 4, false, true},
        {TileType::none, 4, {}, TileType::tile_ice, 4, false, true},  // ice a fire melted
        {TileType::block_direction_left, 0, {}, TileType::block_direction_left, 0, false, false},
    };
    OpenMap({"."});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Cell& cell = *At(0, 0);
        cell.typeTile = c.kind;
        cell.step = c.step;
        cell.stepFire = 6;
        cell.listStepTemp = c.stamps;
        cell.Empty(false);
        cell.SetTileFillEnable(c.kind != TileType::block_direction_left);
        cell.objIce->SetActive(false);
        cell.iceDrop = c.kind == TileType::tile_ice || c.kind == TileType::tile_bonsai;  // burnt ice is not
        cell.RevertCell();
        EXPECT_EQ(cell.typeTile, c.after);
        EXPECT_EQ(cell.step, c.stepAfter);
        EXPECT_TRUE(cell.listStepTemp.empty());
        EXPECT_EQ(cell.Empty(), c.empty);
        EXPECT_EQ(Shown(cell.objIce), c.ice);
        EXPECT_EQ(cell.iceDrop, c.ice);
        EXPECT_FALSE(Shown(cell.objFireBlock));
        EXPECT_FALSE(Shown(cell.objStopBlock));
        EXPECT_FALSE(Shown(cell.objTree));
        EXPECT_FALSE(cell.tileFill->ActiveSelf());
        if (c.kind == TileType::tile_fire || c.kind == TileType::none) {
            EXPECT_EQ(cell.stepFire, 0);
        }
    }
}

struct CountingAds : InterstitialAds {
    int shown = 0;
    void ShowInterstitialAd() override { ++shown; }
};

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
    EXPECT_FALSE(B->actionFire);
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
    CountingAds ads;
    Velk_Lib::velk_Lib->interstitialAds = &ads;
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
    Velk_Lib::velk_Lib->interstitialAds = nullptr;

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

// The keyboard on the game-play board: the cursor's way over the blocks, a key swipe against the
// same drag of the pointer, letting a taken block go, the undo/restart/hint keys, and every holder
// that keeps the pointer from the board keeping the keys from it too.
#include <functional>

#include "board_fixture.h"
#include "moves/InputHandle.h"
#include "shell/NotifyPopup.h"

namespace {

using boardtest::BoardTest;
using engine::Key;
using Sounds = std::vector<std::string>;

class KeysTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Setting::SetInPrefab(Setting::HELP_GAME, 0);
    }
    void Press(std::initializer_list<Key> keys) {
        for (Key k : keys) {
            app->GetInput().PressKey(k);
            Frames(1);
        }
    }
    const InputHandle& Handler() { return *InputHandle::instance; }
    std::optional<Index> Cursor() {
        const Cell* c = Handler().CursorCell();
        if (!c) return std::nullopt;
        return Index{c->row, c->column};
    }
    void Drag(int r, int c, float degrees) {
        const engine::Camera& camera = app->MainCamera();
        const engine::Vec2 at = camera.WorldToScreen(At(r, c)->Position());
        const float rad = degrees / InputHandle::kRadToDeg, px = camera.PixelsPerUnit();
        app->GetInput().PressPointer(at);
        Frames(1);
        app->GetInput().ReleasePointer({at.x + std::cos(rad) * px, at.y - std::sin(rad) * px});
        Frames(1);
    }
};

struct CursorCase {
    const char* name;
    std::vector<std::string> map;
    std::vector<Key> keys;
    std::optional<Index> at;
};

// The first key shows the cursor on the first block to play; each arrow goes to the nearest block
// to play that way, keeping to its row or column when one is as near; with none, it stays.
TEST_F(KeysTest, CursorWalksOverTheBlocksStillToPlay) {
    const CursorCase cases[] = {
        {"hidden until a key", {"1.", ".1"}, {}, std::nullopt},
        {"first key shows it", {"..1", "1.."}, {Key::Right}, Index{0, 2}},
        {"enter also shows it", {"..1", "1.."}, {Key::Enter}, Index{0, 2}},
        {"same row before a nearer diagonal", {"1..1", ".1.."}, {Key::Up, Key::Right}, Index{0, 3}},
        {"diagonal when nothing in the row", {"1...", "..1."}, {Key::Up, Key::Right}, Index{1, 2}},
        {"nothing that way: stays", {"1.", ".1"}, {Key::Space, Key::Left, Key::Up}, Index{0, 0}},
        {"down then left", {"..1", "1.2"}, {Key::Up, Key::Down, Key::Left}, Index{1, 0}},
        {"over holes and tiles", {"1#>B1"}, {Key::Up, Key::Right}, Index{0, 4}},
    };
    for (const CursorCase& c : cases) {
        OpenMap(c.map);
        for (Key k : c.keys) Press({k});
        EXPECT_EQ(Cursor(), c.at) << c.name;
        EXPECT_EQ(Handler().HeldCell(), nullptr) << c.name;
    }
}

TEST_F(KeysTest, CursorSkipsPlayedBlocksFollowsTheHintAndGivesWayToThePointer) {
    Level level = testmap::LevelFromMap({"1.", "1.", "1."});
    level.listHelp = {IndexHelp({2, 0}, Direction::right)};
    Open(level);
    Drag(0, 0, 0);
    ASSERT_EQ(board->step, 1);
    Press({Key::Down});
    EXPECT_EQ(Cursor(), (Index{1, 0}));
    Press({Key::Up});
    EXPECT_EQ(Cursor(), (Index{1, 0}));  // the played block above is passed over
    Drag(1, 0, 0);
    EXPECT_EQ(Cursor(), std::nullopt);  // the pointer plays: the cursor hides
    EXPECT_EQ(board->step, 2);

    Setting::SetInPrefab(Setting::HINT, 1);
    Open(level);
    Press({Key::Down});
    ASSERT_EQ(Cursor(), (Index{0, 0}));
    Press({Key::H});
    ASSERT_TRUE(board->isHint);
    EXPECT_EQ(Cursor(), (Index{2, 0}));  // to the block the hint shows
    Press({Key::Up});
    EXPECT_EQ(Cursor(), (Index{1, 0}));  // and free to move on

    OpenMap({"1.", "1.", "1."});
    board->isHint = true;
    board->cellHelp = At(2, 0);
    board->dirHelp = Direction::right;
    Press({Key::Left});
    EXPECT_EQ(Cursor(), (Index{2, 0}));

    // A hint coming up in a frame without a key still takes the shown cursor to its block.
    OpenMap({"1.", "1.", "1."});
    Press({Key::Down});
    ASSERT_EQ(Cursor(), (Index{0, 0}));
    board->isHint = true;
    board->cellHelp = At(1, 0);
    Frames(1);
    EXPECT_EQ(Cursor(), (Index{1, 0}));
    // And it keeps to the board's scale without one.
    board->tfContainerMap->SetLocalScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(app->FindNode("KeyCursor")->LocalScale().x, board->tfContainerMap->LossyScale().x);
}

// Taking a block and swiping it with an arrow is the move a drag that way makes: the same board,
// counter, sounds and refusals (illegal paths, the tutorial's right-only rule, a hint on another).
TEST_F(KeysTest, AKeySwipeIsTheDragsMove) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        Key arrow;
        float degrees;
        int level = 1;
        std::function<void(GamePlayController&)> setUp;
        Index block{0, 0};
        std::vector<Key> walk;  // from where the cursor shows to the block
    };
    const auto hintOnSecond = [this](GamePlayController& b) {
        b.isHint = true;
        b.cellHelp = At(1, 0);
        b.dirHelp = Direction::right;
    };
    const Case cases[] = {
        {"legal right", {"2..", "..."}, Key::Right, 0},
        {"legal down", {"1.", ".."}, Key::Down, -90},
        {"legal up", {"..", "1."}, Key::Up, 90, 1, {}, {1, 0}},
        {"legal left", {".1"}, Key::Left, 180, 1, {}, {0, 1}},
        {"refused: too short", {"3.#"}, Key::Right, 0},
        {"tutorial refuses up", {"1.", ".."}, Key::Down, -90, 0},
        {"tutorial takes right", {"1.", ".."}, Key::Right, 0, 0},
        {"hint on another block", {"1.", "1."}, Key::Right, 0, 1, hintOnSecond, {0, 0}, {Key::Up}},
    };
    for (const Case& c : cases) {
        struct Outcome {
            int step;
            std::vector<std::string> kinds;
            Sounds sounds;
            int helpGame;
            bool isHint;
        };
        const auto play = [&](bool byKeys) {
            Setting::SetInPrefab(Setting::HELP_GAME, c.level == 0 ? 1 : 0);
            OpenMap(c.map, c.level);
            if (c.setUp) c.setUp(*board);
            if (byKeys) Press({Key::Enter});  // shows the cursor
            for (Key k : c.walk) Press({k});
            TakeSounds();
            if (byKeys) {
                Press({Key::Space, c.arrow});
            } else {
                Drag(c.block.row, c.block.column, c.degrees);
            }
            Frames(30);
            return Outcome{board->step, Kinds(), TakeSounds(), Setting::GetInPrefab(Setting::HELP_GAME, 1), board->isHint};
        };
        const Outcome dragged = play(false);
        const Outcome keyed = play(true);
        EXPECT_EQ(keyed.step, dragged.step) << c.name;
        EXPECT_EQ(keyed.kinds, dragged.kinds) << c.name;
        EXPECT_EQ(keyed.sounds, dragged.sounds) << c.name;
        EXPECT_EQ(keyed.helpGame, dragged.helpGame) << c.name;
        EXPECT_EQ(keyed.isHint, dragged.isHint) << c.name;
        EXPECT_EQ(Handler().HeldCell(), nullptr) << c.name;
    }
}

// Escape lets a taken block go (a release without a drag) and only then is the back key again.
TEST_F(KeysTest, EscapeLetsATakenBlockGoBeforeItIsTheBackKey) {
    OpenMap({"1.", ".."});
    Press({Key::Right, Key::Enter});
    ASSERT_TRUE(Handler().KeyTaken());
    EXPECT_TRUE(At(0, 0)->tfBlock->ActiveSelf());  // popped up as by a press
    TakeSounds();
    Press({Key::Back});
    EXPECT_EQ(TakeSounds(), Sounds{"tapUp"});
    EXPECT_FALSE(Handler().KeyTaken());
    Frames(40);
    EXPECT_FALSE(board->rtExit->ActiveSelf());
    EXPECT_EQ(board->step, 0);

    Press({Key::Enter, Key::Enter});  // Enter again lets go too
    EXPECT_FALSE(Handler().KeyTaken());
    Press({Key::Back});
    Frames(40);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
}

TEST_F(KeysTest, UndoRestartAndHintKeysPressTheirButtons) {
    std::vector<std::string> loads;
    services.loadScene = [&loads](const std::string& name) { loads.push_back(name); };
    for (Key undo : {Key::U, Key::Undo}) {
        Setting::SetInPrefab(Setting::COIN_CURRENT, 5);
        OpenMap({"1.", "1."});
        Press({Key::Right, Key::Space, Key::Right});
        ASSERT_EQ(board->stack.size(), 1u);
        Press({Key::Down, Key::Space});  // a taken block is let go first
        Press({undo});
        EXPECT_TRUE(board->stack.empty());
        EXPECT_FALSE(At(0, 0)->isActived);
        EXPECT_FALSE(Handler().KeyTaken());
        EXPECT_EQ(Setting::GetInPrefab(Setting::COIN_CURRENT, 0), 4);
    }
    EXPECT_TRUE(loads.empty());
    Drag(0, 0, 0);
    Press({Key::R});
    EXPECT_EQ(loads, std::vector<std::string>{Setting::SCENE_GAMEPLAY});

    Level level = testmap::LevelFromMap({"1.", "1."});
    level.listHelp = {IndexHelp({1, 0}, Direction::right)};
    Setting::SetInPrefab(Setting::HINT, 2);
    Open(level);
    Press({Key::H});
    EXPECT_TRUE(board->isHint);
    EXPECT_EQ(board->cellHelp, At(1, 0));
    EXPECT_EQ(Setting::GetInPrefab(Setting::HINT, 0), 1);
}

// Whatever keeps the pointer from the board keeps every key from it, and a taken block stays taken.
TEST_F(KeysTest, KeysWaitWhileSomethingHoldsTheBoard) {
    struct Holder {
        const char* name;
        std::function<void(GamePlayController&, bool)> hold;
    };
    bool adUp = false, helpUp = false;
    services.isShowingFullScreenAd = [&adUp] { return adUp; };
    services.isHelpShown = [&helpUp] { return helpUp; };
    const Holder holders[] = {
        {"How to Play panel", [&helpUp](GamePlayController&, bool on) { helpUp = on; }},
        {"popup", [](GamePlayController& b, bool on) { b.popupShow = on ? PopupShow::popup_pause : PopupShow::none; }},
        {"full-screen ad", [&adUp](GamePlayController&, bool on) { adUp = on; }},
        {"notice", [](GamePlayController&, bool on) {
             NotifyPopup& notice = *Velk_Lib::velk_Lib->notify;
             if (on) notice.ShowNotify("Not enought coin"); else notice.BtnOK();
         }},
    };
    for (const Holder& h : holders) {
        Setting::SetInPrefab(Setting::COIN_CURRENT, 5);
        OpenMap({"1.", "1."});
        Press({Key::Right, Key::Enter});
        h.hold(*board, true);
        Frames(1);
        TakeSounds();
        // (the back key is the holder's own then, as with the pointer)
        Press({Key::Right, Key::Down, Key::Space, Key::U, Key::H, Key::R});
        EXPECT_EQ(TakeSounds(), Sounds{}) << h.name;
        EXPECT_EQ(board->step, 0) << h.name;
        EXPECT_TRUE(Handler().KeyTaken()) << h.name;
        EXPECT_EQ(Cursor(), (Index{0, 0})) << h.name;
        h.hold(*board, false);
        Frames(40);
        Press({Key::Right});
        EXPECT_EQ(board->step, 1) << h.name;
    }
}

// The How to Play panel over the board holds the pointer too, and the back key closes it before
// anything else: no exit popup behind it.
TEST_F(KeysTest, TheHowToPlayPanelHoldsThePointerAndTakesTheBackKey) {
    bool helpUp = true;
    int hides = 0;
    services.isHelpShown = [&helpUp] { return helpUp; };
    services.hideHelp = [&helpUp, &hides] {
        ++hides;
        helpUp = false;
    };
    OpenMap({"1.", "1."});
    TakeSounds();
    Drag(0, 0, 0);
    EXPECT_EQ(board->step, 0);
    EXPECT_EQ(TakeSounds(), Sounds{});
    Press({Key::Back});
    EXPECT_EQ(hides, 1);
    Frames(40);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    EXPECT_FALSE(board->rtExit->ActiveSelf());
    Drag(0, 0, 0);
    EXPECT_EQ(board->step, 1);
    Press({Key::Back});
    Frames(40);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
}

}  // namespace

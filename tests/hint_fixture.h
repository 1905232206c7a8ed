#pragma once
// The game-play screen for hint and tutorial tests: real presses and swipes through the input
// handler, notices recorded, the hint widget at hand.
#include <cmath>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/Text.h"
#include "moves/InputHandle.h"
#include "play/Hint.h"

namespace hinttest {

using Sounds = std::vector<std::string>;

class HintTest : public boardtest::BoardTest {
protected:
    std::vector<std::string> notices;

    void SetUp() override {
        BoardTest::SetUp();
        services.notify = [this](const std::string& text) { notices.push_back(text); };
    }

    void OpenWithSolution(const std::vector<std::string>& rows, std::vector<IndexHelp> solution, int index = 1) {
        Level level = testmap::LevelFromMap(rows);
        level.listHelp = std::move(solution);
        Open(level, index);
    }

    // The screen's hint button, as its layout placed it.
    Hint& Widget() { return *board->hint; }
    void PressHint() {
        Widget().Click();
        Frames(1);
    }
    int Stored(const std::string& key) { return store.GetInt(key, 0); }

    engine::Vec2 ScreenOf(int r, int c) { return app->MainCamera().WorldToScreen(At(r, c)->Position()); }
    void Press(int r, int c) {
        app->GetInput().PressPointer(ScreenOf(r, c));
        Frames(1);
    }
    // A drag of one cell from the cell's centre, let go in the same frame's input.
    void Release(int r, int c, Direction dir) {
        const engine::Vec2 at = ScreenOf(r, c);
        const float pixels = app->MainCamera().PixelsPerUnit();
        const engine::Vec2 to{at.x + ColumnStep(dir) * pixels, at.y + RowStep(dir) * pixels};
        app->GetInput().ReleasePointer(to);
        Frames(1);
    }
    void SwipeBy(int r, int c, Direction dir) {
        Press(r, c);
        Release(r, c, dir);
    }
};

}  // namespace hinttest

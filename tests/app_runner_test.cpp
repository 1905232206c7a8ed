// The script runner in process: board gestures go through the screen's cell hook and arrive as real
// pointer input, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/MemoryStore.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/TitleScene.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/TextInput.h"

namespace {

// A 4 × 4 board whose cell (r, c) sits at (100 + 50c, 200 + 50r) on screen; it writes down every
// press and release it sees.
class BoardProbe : public engine::Node {
public:
    std::vector<std::string>* events = nullptr;

protected:
    void Awake() override {
        GetApp()->Hooks().SetCellLocator(*this, [](int row, int column) -> std::optional<engine::CellPoint> {
            if (row > 3 || column > 3) return std::nullopt;
            return engine::CellPoint{{100.0f + 50 * column, 200.0f + 50 * row}, 50};
        });
    }
    void Update(float) override {
        const engine::Input& in = GetApp()->GetInput();
        auto at = [](engine::Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
        std::string frame = std::to_string(GetApp()->FrameCount());
        if (in.GetPointerDown()) events->push_back(frame + " down " + at(in.PointerDownPosition()));
        if (in.GetPointerUp()) events->push_back(frame + " up " + at(in.PointerUpPosition()));
    }
};

struct RunResult {
    bool ok;
    std::string error;
    std::vector<std::string> events;
};

// A screen with a text field named txtName, and the board probe.
void BuildScreen(engine::Node& root, RunResult& run) {
    root.CreateChild<BoardProbe>("Board")->events = &run.events;
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    auto* input = canvas->CreateChild<engine::TextInput>("txtName");
    input->SetSizeDelta({400, 80});
    input->onValueChanged.AddListener([&run](const std::string& text) { run.events.push_back("typed " + text); });
}

RunResult RunScript(const std::string& text) {
    RunResult run;
    backends::HeadlessBackend backend(FL_TEST_DATA_DIR, 720, 1280);
    engine::App app(backend.Parts());
    backend.Attach(app);
    app.RegisterScene("Screen", [&run](engine::App&, engine::Node& root) { BuildScreen(root, run); });
    app.LoadSceneAsync("Screen");
    engine::MemoryStore store;
    app::ScriptRunner runner(app, backend, store, nullptr);
    auto script = app::ParseScript(text, "t.txt");
    run.ok = script && runner.Run(script.Value(), "t.txt", run.error);
    return run;
}

TEST(AppScriptRunner, BoardGesturesArriveAsPointerInputAtTheCells) {
    // Frame 1 opens the screen; tap holds one frame; swipes move one cell; drag uses layout units,
    // which are screen pixels at 720 × 1280.
    RunResult run = RunScript("tap 1 2\nswipe 0 0 right\nswipe 3 3 top\nswipe 2 1 left\ndrag 10 20 360 640\n");
    ASSERT_TRUE(run.ok) << run.error;
    std::vector<std::string> want = {
        "2 down 200,250", "4 up 200,250",   // tap
        "5 down 100,200", "8 up 150,200",   // swipe right
        "9 down 250,350", "12 up 250,300",  // swipe top
        "13 down 150,300", "16 up 100,300", // swipe left
        "17 down 10,20", "26 up 360,640",   // drag
    };
    EXPECT_EQ(run.events, want);
}

TEST(AppScriptRunner, ClickFocusesAFieldByNameAndTypeFillsIt) {
    // The field sits at the screen's centre (360, 640); the press there is a board press too.
    RunResult run = RunScript("click txtName\ntype Ice 7\n");
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events[0], "2 down 360,640");
    EXPECT_EQ(run.events.back(), "typed Ice 7");
}

TEST(AppScriptRunner, TitleButtonPlaysItsSoundWhenClickedByName) {
    backends::HeadlessBackend backend(FL_TEST_DATA_DIR, 720, 1280);
    engine::App app(backend.Parts());
    backend.Attach(app);
    app::TitleScreen::Register(app);
    app.LoadSceneAsync(app::TitleScreen::kSceneName);
    engine::MemoryStore store;
    app::ScriptRunner runner(app, backend, store, nullptr);
    std::string error;
    ASSERT_TRUE(runner.Run(app::ParseScript("click BtnPlay\n", "t.txt").Value(), "t.txt", error)) << error;
    auto& calls = backend.Audio().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "effect button 1"), 1);
}

TEST(AppScriptRunner, CellsOffTheBoardAreNamed) {
    RunResult run = RunScript("frames 2\nswipe 4 0 bottom\n");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.error, "t.txt:2: no cell (4, 0) on this board");
}

}  // namespace

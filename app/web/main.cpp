// frostline in the browser: the page (page.js) creates the canvas and calls these exports; one
// fl_frame per animation callback.
#include <emscripten.h>

#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "backends/web/LocalShelf.h"
#include "backends/web/WebBackend.h"
#include "backends/web/WebKeys.h"
#include "backends/web/WebStore.h"
#include "backends/web/WordsAhead.h"
#include "engine/App.h"
#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectNode.h"
#include "engine/Text.h"
#include "launch/StartUp.h"

namespace {

constexpr const char* kResources = "/Resources";
constexpr const char* kSaveDir = "/save";  // with it the hub runs ads and analytics; no file is written there
constexpr const char* kEventsKey = "frostline.events";
constexpr int kEventsKept = 500;
constexpr int kEventsEvery = 30;  // frames between moves of the event log, in idle time

constexpr double kLookAgainMs = 2000;  // idle time between looks for hidden texts on the same screen
constexpr double kLeastIdleMs = 1;     // less idle time than this is not worth a look

struct Game {
    backends::LocalShelf shelf;
    std::unique_ptr<backends::WebStore> store;
    std::unique_ptr<backends::WebBackend> backend;
    std::unique_ptr<engine::App> app;
    backends::WordsAhead ahead;
    int64_t eventsMovedAt = 0;  // frame count
    std::string events;         // the analytics lines not moved yet
};
Game* game = nullptr;

// The analytics lines sent since the last move go to the bounded log in local storage.
void MoveEventLog() {
    if (game->events.empty()) return;
    backends::AppendBounded(kEventsKey, game->events, kEventsKept);
    game->events.clear();
}

// Renders a text's words ahead, so the frame that shows it only copies them.
void RenderAhead(const engine::DrawItem& text) { game->backend->Prepare(text); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fl_start(int width, int height, double seed) {
    if (game) return;
    game = new Game();
    game->store = std::make_unique<backends::WebStore>(
        game->shelf, [](const std::string& line) { engine::Log::Warning(line); }, engine::UtcStamp);
    game->backend = std::make_unique<backends::WebBackend>(kResources);
    game->app = std::make_unique<engine::App>(game->backend->Parts());
    engine::App& app = *game->app;
    game->backend->Resize(app, width, height);
    const StartUpOptions startUp{.resourcesDir = kResources,
                                 .saveDir = std::string(kSaveDir),
                                 .seed = seed >= 0 ? static_cast<uint64_t>(seed) : std::random_device{}(),
                                 // Files here live only in memory: an event is kept in memory too
                                 // until idle time moves it.
                                 .eventLines = [](const std::string& line) {
                                     game->events += line;
                                     return true;
                                 }};
    StartUp::Launch(app, *game->store, startUp);
    StartUp::RegisterScreens(app);
    app.LoadSceneAsync(StartUp::FirstScene(startUp));
}

// 1 when the frame built a screen (the benchmark counts those apart).
EMSCRIPTEN_KEEPALIVE int fl_frame(double nowMs) {
    if (!game) return 0;
    const std::string scene = game->app->ActiveScene();
    game->backend->Frame(*game->app, nowMs);
    if (game->app->ActiveScene() == scene) return 0;
    game->ahead.WordsStarted(game->backend->WordsStarted());
    game->ahead.RenderForeseenShown(*game->app, RenderAhead);
    return 1;
}

// The page is idle for about budgetMs: the frames' saves are written, the event log moved, and
// texts not shown yet are rendered ahead meanwhile.
EMSCRIPTEN_KEEPALIVE void fl_idle(double budgetMs) {
    if (!game) return;
    // Writing local storage costs a frame 0.15 ms or more, so what frames changed is saved here:
    // the page asks for an idle callback after every frame, forced within half a second, and saves
    // at once when it is hidden or closed.
    game->store->Commit();
    if (game->app->FrameCount() - game->eventsMovedAt >= kEventsEvery) {
        game->eventsMovedAt = game->app->FrameCount();
        MoveEventLog();
    }
    // A callback the browser forced (its timeout) comes with no idle time left.
    if (game->app->SceneSwitchPending() || budgetMs < kLeastIdleMs) return;
    const double start = emscripten_get_now();
    game->ahead.WordsStarted(game->backend->WordsStarted());
    game->ahead.Look(*game->app, start, kLookAgainMs);
    while (emscripten_get_now() - start < budgetMs && game->ahead.RenderNext(RenderAhead)) {
    }
}

EMSCRIPTEN_KEEPALIVE void fl_resize(int width, int height) {
    if (game) game->backend->Resize(*game->app, width, height);
}

// A picture the page was loading can be drawn now.
EMSCRIPTEN_KEEPALIVE void fl_picture_ready(int id) {
    if (game) game->backend->PictureReady(id);
}

// What is on the canvas is not the last frame (the page changed how it draws): the next frame is
// drawn whole.
EMSCRIPTEN_KEEPALIVE void fl_invalidate() {
    if (game) game->backend->Invalidate();
}

// For the page's check of its partial redraws: the frame on the canvas drawn again whole.
EMSCRIPTEN_KEEPALIVE void fl_draw_whole() {
    if (game) game->backend->DrawWhole();
}

// kind: 0 down, 1 move, 2 up; position in device pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void fl_pointer(int kind, float x, float y) {
    if (!game) return;
    engine::Input& input = game->app->GetInput();
    if (kind == 0) input.PressPointer({x, y});
    else if (kind == 1) input.MovePointer({x, y});
    else input.ReleasePointer({x, y});
}

EMSCRIPTEN_KEEPALIVE void fl_back() {
    if (game) game->app->GetInput().PressKey(engine::Key::Back);
}

// A key went down (KeyboardEvent.key; modifiers: 1 Ctrl, 2 Alt, 4 Meta): 1 when the game uses it.
EMSCRIPTEN_KEEPALIVE int fl_key(const char* key, int repeat, int modifiers) {
    if (!game) return 0;
    const backends::BrowserKey k{key, repeat != 0, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0};
    return backends::FeedKey(k, game->app->GetInput()) ? 1 : 0;
}

// The page is being hidden or closed: what is pending is saved now.
EMSCRIPTEN_KEEPALIVE void fl_commit() {
    if (!game) return;
    game->store->Commit();
    MoveEventLog();
}

// For automation (the page's end-to-end test), as a desktop script's dump and locators: the run's
// state as JSON, where a board cell is ("x y cellPixels" in device pixels) and where a shown node's
// centre is ("x y"); empty when there is no such thing.
EMSCRIPTEN_KEEPALIVE const char* fl_state() {
    static std::string text;
    if (!game) return "";
    text = app::DumpState(*game->app, *game->store).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* fl_cell(int row, int column) {
    static std::string text;
    text.clear();
    if (!game) return "";
    if (auto cell = game->app->Hooks().LocateCell(row, column))
        text = std::to_string(cell->screen.x) + " " + std::to_string(cell->screen.y) + " " + std::to_string(cell->cellPixels);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* fl_node(const char* name) {
    static std::string text;
    text.clear();
    if (!game) return "";
    engine::Node* node = game->app->FindNode(name, false);
    if (!node) return "";
    auto* rect = dynamic_cast<engine::RectNode*>(node);
    const engine::Vec2 at = rect ? rect->ScreenRect().Center() : game->app->MainCamera().WorldToScreen(node->Position());
    text = std::to_string(at.x) + " " + std::to_string(at.y);
    return text.c_str();
}

}  // extern "C"

int main() { return 0; }

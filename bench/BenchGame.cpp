/*
 * Builds a whole game around one level record and drives it frame by frame. The constructor picks
 * a store and a driver, launches the app on them and runs one frame after asking for the first
 * scene. Press and Release turn a board cell into screen points and only queue pointer input, so a
 * Frame must follow. AwaitCompletionBounce works out an end time from the solved board, which
 * BounceDone compares with the app's clock.
 */
#include "bench/BenchGame.h"

#include <unistd.h>

#include <algorithm>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/FileStore.h"
#include "engine/MemoryStore.h"
#include "pieces/PoolingManager.h"
#include "play/GamePlayScene.h"
#include "settings/Setting.h"
#include "shell/SoundController.h"
#include "launch/StartUp.h"
#include "shell/Velk_Lib.h"

namespace {

constexpr int kScreenWidth = 720, kScreenHeight = 1280;
// On screen, y down, in the order of Direction.
const engine::Vec2 kScreenSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

std::unique_ptr<engine::KeyValueStore> MakeStore(BenchGame::StoreKind kind, const std::filesystem::path& dir) {
    if (kind == BenchGame::StoreKind::memory) return std::make_unique<engine::MemoryStore>();
    std::filesystem::create_directories(dir);
    return std::make_unique<engine::FileStore>(dir / engine::FileStore::FileName);
}

// The game's end-of-level sequence: the bounce starts the pieces' time plus 0.5 s after the solving
// move, each ice cell after its own random delay of up to 0.5 s.
constexpr float kBounceWait = 0.5f, kBounceSpread = 0.5f;

template <class Fn>
void ForEachIce(GamePlayController& board, Fn&& fn) {
    for (int r = board.row - 1; r >= 0; --r) {
        for (int c = 0; c < board.column; ++c) {
            Cell* cell = board.GetCell(r, c);
            if (cell && cell->typeCell == GridType::normal && cell->typeTile == TileType::tile_ice) fn(*cell);
        }
    }
}

}  // namespace

// The process id in the folder name keeps two benchmarks running at once apart. saveDir is
// declared before store, so it is ready when MakeStore reads it.
BenchGame::BenchGame(const std::string& resourcesDir, const Level& record, int index, StoreKind kind, Driver kindOfDriver)
    : saveDir(std::filesystem::temp_directory_path() / ("fl_bench_save_" + std::to_string(getpid()))),
      store(MakeStore(kind, saveDir)) {
    if (kindOfDriver == Driver::headless) {
        headless = std::make_unique<backends::HeadlessBackend>(resourcesDir, kScreenWidth, kScreenHeight);
        app = std::make_unique<engine::App>(headless->Parts());
        headless->Attach(*app);
        driver = headless.get();
    } else {
        window = backends::SdlBackend::Open({.resourcesDir = resourcesDir, .mute = true, .fixedStep = true}, error);
        // Without a window, app and driver stay null, so callers must look at Error() before they
        // call Frame() or App().
        if (!window) return;
        app = std::make_unique<engine::App>(window->Parts());
        window->Attach(*app);
        driver = window.get();
    }
    StartUpOptions options{.resourcesDir = resourcesDir, .level = index, .record = record};
    StartUp::Launch(*app, *store, options);
    app->LoadSceneAsync(StartUp::FirstScene(options));
    Frame();
}

BenchGame::~BenchGame() {
    // The app goes first because it was built on the window's parts and launched with a reference
    // to the store.
    app.reset();
    window.reset();
    // The App drops its tree without hooks; the singletons must not outlive it.
    SoundController::instance = nullptr;
    Velk_Lib::velk_Lib = nullptr;
    PoolingManager::Instane = nullptr;
    GamePlayController::gamePlayController = nullptr;
    // Setting lets go of the store before the store is destroyed, so it is not left with a
    // dangling pointer.
    Setting::SetStore(nullptr);
    store.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
}

bool BenchGame::Reopen() {
    // A leftover end time could make BounceDone true before the new board is solved.
    bounceEnds = -1;
    app->LoadSceneAsync(GamePlayScene::kSceneName);
    Frame();
    return BoardUp();
}

bool BenchGame::Press(int row, int column) {
    auto cell = app->Hooks().LocateCell(row, column);
    if (!cell) return false;
    app->GetInput().PressPointer(cell->screen);
    return true;
}

bool BenchGame::Release(int row, int column, Direction direction) {
    auto cell = app->Hooks().LocateCell(row, column);
    if (!cell) return false;
    // With the cell at (200, 300), 80 pixels a cell and the step {1, 0}, the pointer is released
    // at (280, 300).
    const engine::Vec2 to = cell->screen + kScreenSteps[static_cast<int>(direction)] * cell->cellPixels;
    app->GetInput().MovePointer(to);
    app->GetInput().ReleasePointer(to);
    return true;
}

bool BenchGame::PostSolutionInput(const Level& record, int frame) {
    // Frames 0 and 1 press and release move 0, frames 2 and 3 move 1; ten moves end at frame 20.
    const auto move = static_cast<std::size_t>(frame / 2);
    if (move >= record.listHelp.size()) return false;
    const IndexHelp& help = record.listHelp[move];
    if (frame % 2 == 0) return Press(help.index.row, help.index.column);
    return Release(help.index.row, help.index.column, help.dir);
}

bool BenchGame::BoardUp() const { return GamePlayController::gamePlayController != nullptr; }

bool BenchGame::AwaitCompletionBounce() {
    GamePlayController* board = GamePlayController::gamePlayController;
    if (!board || !board->CheckGameComplete()) return false;
    const float wait = std::max(board->timeCount, 0.0f) + kBounceWait;
    float hop = 0;
    ForEachIce(*board, [&](Cell& cell) { hop = std::max(hop, cell.timeUp); });
    // An upper bound, as the random delays are not read: with timeCount 1.0 and a longest timeUp
    // of 0.3 it is 1.0 + 0.5 + 0.5 + 0.6 = 2.6 s from now, plus two frames.
    bounceEnds = app->Time() + wait + kBounceSpread + 2 * hop + 2 * backends::HeadlessBackend::kFrameTime;
    return true;
}

// The -1 set at the start means no bounce was noted; without the first test any app time would
// pass.
bool BenchGame::BounceDone() const { return bounceEnds >= 0 && app->Time() >= bounceEnds; }

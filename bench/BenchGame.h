#pragma once
// The real game, opened straight on one level record (as `--level-file` does), for the frame and
// allocation benchmarks: on the headless backend, or in the desktop window backend. Input is posted
// the way the window posts it and is seen by the next Frame(), so a move's cost lands inside a
// timed frame.
//   BenchGame game(resources, record, 1, BenchGame::StoreKind::file);
//   if (!game.Error().empty()) ...
//   game.Press(0, 0); game.Frame(); game.Release(0, 0, Direction::right); game.Frame();
#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "rules/Direction.h"
#include "rules/Level.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"

class BenchGame {
public:
    // file: the desktop store in a fresh temporary folder (every change is written and synced, as in
    // the game); memory: the store without the disk, to tell the two costs apart.
    enum class StoreKind { file, memory };
    // headless: App::Frame at 1/60 s, nothing drawn. window: the desktop backend's whole step (events,
    // frame, drawing when the list changed, pacing to real time), muted, in fixed 1/60 s steps; it
    // opens under whatever SDL video driver is set (SDL_VIDEODRIVER=dummy needs no display).
    enum class Driver { headless, window };

    BenchGame(const std::string& resourcesDir, const Level& record, int index, StoreKind store,
              Driver driver = Driver::headless);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Why the game could not be made (no window); empty when it runs.
    const std::string& Error() const { return error; }
    engine::App& App() { return *app; }
    void Frame() { driver->Step(*app); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Reloads the game-play screen (its board as the level starts); true once it is up.
    bool Reopen();

    // The two halves of a swipe of one cell; false when the screen has no such cell.
    bool Press(int row, int column);
    bool Release(int row, int column, Direction direction);

    // Posts the input of frame `frame` (0 = the first) of playing the record's stored solution, one
    // swipe every two frames: press, then release one cell further. False once the solution is done
    // (or when the screen has no such cell).
    bool PostSolutionInput(const Level& record, int frame);

    bool BoardUp() const;
    // Notes when the game's own end-of-level bounce will be over: it waits for the pieces plus
    // 0.5 s, then every ice cell bounces after its own random delay of up to 0.5 s. Call in the
    // frame after the solving move. False when the board is not solved.
    bool AwaitCompletionBounce();
    // The bounce has begun and every cell has finished it.
    bool BounceDone() const;

private:
    std::filesystem::path saveDir;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<backends::HeadlessBackend> headless;
    std::unique_ptr<backends::SdlBackend> window;
    backends::FrameDriver* driver = nullptr;
    std::unique_ptr<engine::App> app;
    std::string error;
    double bounceEnds = -1;  // App time at which the last cell is back down
};

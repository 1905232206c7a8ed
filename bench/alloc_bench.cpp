// Budget: no allocation in the frame loop's steady state beyond what a move creates. Counts the
// global operator new calls of the game's frames (headless: update and draw list) on the game-play
// screen: at rest, in the frames of one move (press, the move itself, the walk), once the pieces
// have landed, and over the busiest board's whole play and once its last effects have ended.
// With --window the frames are the desktop backend's whole steps (events, frame, the comparison
// with the list on screen, drawing), paced to real time: SDL_VIDEODRIVER=dummy runs it anywhere.
//   fl_bench_alloc [--window] [--frames N]      FL_ALLOC_TRACE=N prints where the first N come from
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/AllocCounter.h"
#include "bench/BenchGame.h"
#include "board/GamePlayController.h"
#include "rules/LevelJson.h"

namespace {

constexpr int kSettleFrames = 120;
constexpr int kMaxWalkFrames = 600;
constexpr int kLandedMargin = 30;  // frames after the pieces' time is up: their last tweens
constexpr int kEffectsEnd = 150;   // a fire's smoke lives 2 s; its destroy is still the move's

struct Row {
    const char* what;
    bool steady;  // must allocate nothing
    int frames;
    long allocations;
    long bytes;
};

template <class Fn>
Row Count(const char* what, bool steady, Fn&& frames) {
    AllocCounter::Start();
    const int n = frames();
    const long count = AllocCounter::Stop();
    return {what, steady, n, count, AllocCounter::Bytes()};
}

int WalkUntilLanded(BenchGame& game) {
    int n = 0;
    while (n < kMaxWalkFrames && GamePlayController::gamePlayController->timeCount > 0) {
        game.Frame();
        ++n;
    }
    game.Frames(kLandedMargin);
    return n + kLandedMargin;
}

int PlayBusiest(BenchGame& game, const Level& record) {
    int f = 0;
    while (game.PostSolutionInput(record, f)) {
        game.Frame();
        ++f;
    }
    if (!game.AwaitCompletionBounce()) return -1;
    while (!game.BounceDone()) {
        game.Frame();
        ++f;
    }
    return f;
}

bool Print(const Row& row) {
    const bool pass = !row.steady || (row.allocations == 0 && row.frames > 0);
    std::printf("%-44s %6d frames  %7ld allocations  %9ld bytes  %s\n", row.what, row.frames, row.allocations, row.bytes,
                row.steady ? (pass ? "steady: PASS" : "steady: MISS") : "(a move's own)");
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    int steadyFrames = 600;
    BenchGame::Driver driver = BenchGame::Driver::headless;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window")) {
            driver = BenchGame::Driver::window;
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            steadyFrames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: fl_bench_alloc [--window] [--frames N]\n");
            return 2;
        }
    }
    auto record = LevelJson::ReadFile(FL_BENCH_DATA_DIR "/busiest_8x8.json");
    if (!record) {
        std::fprintf(stderr, "fl_bench_alloc: %s\n", record.Error().c_str());
        return 1;
    }
    BenchGame game(FL_RESOURCES_DIR, record.Value(), 1, BenchGame::StoreKind::file, driver);
    if (!game.Error().empty()) {
        std::fprintf(stderr, "fl_bench_alloc: %s\n", game.Error().c_str());
        return 1;
    }
    std::printf("frames: %s\n", driver == BenchGame::Driver::window ? "the window backend's steps" : "headless");
    // One whole play first: pictures measured, pools filled, as in a game that has been running.
    if (PlayBusiest(game, record.Value()) < 0 || !game.Reopen()) {
        std::fprintf(stderr, "fl_bench_alloc: the busiest board was not solved by its stored solution\n");
        return 1;
    }
    game.Frames(kSettleFrames);
    auto frames = [&](int n) {
        return [&game, n] {
            game.Frames(n);
            return n;
        };
    };
    bool pass = Print(Count("board up, nothing moving", true, frames(steadyFrames)));
    Print(Count("press on the five-block (2, 0)", false, [&] {
        game.Press(2, 0);
        game.Frame();
        return 1;
    }));
    Print(Count("release: the move (a five-stack sets off)", false, [&] {
        game.Release(2, 0, Direction::right);
        game.Frame();
        return 1;
    }));
    Print(Count("the walk, until landed", false, [&] { return WalkUntilLanded(game); }));
    pass = Print(Count("landed, nothing moving", true, frames(steadyFrames))) && pass;
    game.Reopen();
    game.Frames(kSettleFrames);
    Print(Count("busiest board: 10 moves and the bounce", false, [&] { return PlayBusiest(game, record.Value()); }));
    Print(Count("the fires' smoke ending", false, frames(kEffectsEnd)));
    pass = Print(Count("after the bounce, nothing moving", true, frames(steadyFrames))) && pass;
    std::printf("budget no allocation in steady frames: %s\n", pass ? "PASS" : "MISS");
    return 0;
}

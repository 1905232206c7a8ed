// Budget: a frame's update and draw list on the busiest board under 1 ms at the 99th percentile,
// headless. The busiest board is bench/data/busiest_8x8.json: eight five-stacks set off one after
// the other, then two fires run over the ice of the first two rows (still travelling), then the
// completion bounce of the 30 ice cells left. Every frame from the first press to the end of the
// bounce is timed.
// Floors in the same run: a frame of an empty App, and a frame of the same board with nothing moving.
//   fl_bench_frame [--reps N] [--store file|memory]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/BenchGame.h"
#include "bench/FrameStats.h"
#include "rules/LevelJson.h"

namespace {

constexpr double kBudgetMs = 1.0;
constexpr int kSettleFrames = 120;      // the screen's own opening tweens end
constexpr int kMaxPlayFrames = 1200;

struct Args {
    int reps = 30;
    BenchGame::StoreKind store = BenchGame::StoreKind::file;
};

bool ParseArgs(int argc, char** argv, Args& args) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--reps")) args.reps = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--store") && !std::strcmp(argv[i + 1], "memory")) args.store = BenchGame::StoreKind::memory;
        else if (!std::strcmp(argv[i], "--store") && !std::strcmp(argv[i + 1], "file")) args.store = BenchGame::StoreKind::file;
        else return false;
    }
    return args.reps > 0 && argc % 2 == 1;
}

template <class Fn>
double TimeMs(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FrameStats EmptyAppFrames(int n) {
    engine::App bare;
    bare.SetScreenSize(720, 1280);
    FrameStats stats;
    for (int i = 0; i < n; ++i) stats.Add(TimeMs([&] { bare.Frame(1.0f / 60.0f); }));
    return stats;
}

FrameStats RestingFrames(BenchGame& game, int n) {
    FrameStats stats;
    for (int i = 0; i < n; ++i) stats.Add(TimeMs([&] { game.Frame(); }));
    return stats;
}

struct Slowest {
    double ms = 0;
    int frame = -1;
};

// One play of the solution; false when the board never completed.
bool PlayOnce(BenchGame& game, const Level& record, FrameStats& stats, Slowest& slowest, FrameStats& opening) {
    bool up = false;
    opening.Add(TimeMs([&] { up = game.Reopen(); }));
    if (!up) return false;
    game.Frames(kSettleFrames);
    bool bouncing = false;
    for (int f = 0; f < kMaxPlayFrames && !game.BounceDone(); ++f) {
        const bool input = game.PostSolutionInput(record, f);
        if (!input && !bouncing && !game.AwaitCompletionBounce()) return false;
        bouncing = !input;
        const double ms = TimeMs([&] { game.Frame(); });
        stats.Add(ms);
        if (ms > slowest.ms) slowest = {ms, f};
    }
    return game.BounceDone();
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: fl_bench_frame [--reps N] [--store file|memory]\n");
        return 2;
    }
    auto record = LevelJson::ReadFile(FL_BENCH_DATA_DIR "/busiest_8x8.json");
    if (!record) {
        std::fprintf(stderr, "fl_bench_frame: %s\n", record.Error().c_str());
        return 1;
    }
    BenchGame game(FL_RESOURCES_DIR, record.Value(), 1, args.store);
    FrameStats warmUp, busiest, opening;
    Slowest ignored, slowest;
    if (!PlayOnce(game, record.Value(), warmUp, ignored, warmUp)) {
        std::fprintf(stderr, "fl_bench_frame: the busiest board was not solved by its stored solution\n");
        return 1;
    }
    const FrameStats empty = EmptyAppFrames(5000);
    game.Reopen();
    game.Frames(kSettleFrames);
    const FrameStats resting = RestingFrames(game, 1200);
    for (int r = 0; r < args.reps; ++r) {
        if (!PlayOnce(game, record.Value(), busiest, slowest, opening)) {
            std::fprintf(stderr, "fl_bench_frame: play %d did not complete\n", r);
            return 1;
        }
    }
    std::printf("store: %s, %d plays\n", args.store == BenchGame::StoreKind::file ? "file" : "memory", args.reps);
    std::printf("%s\n", empty.Row("floor: empty App frame", "ms").c_str());
    std::printf("%s\n", resting.Row("floor: busiest board at rest", "ms").c_str());
    std::printf("%s\n", busiest.Row("busiest board, playing", "ms").c_str());
    std::printf("%s\n", opening.Row("(the frame that builds the screen)", "ms").c_str());
    std::printf("slowest frame: %.4f ms at frame %d of a play (0 = first press)\n", slowest.ms, slowest.frame);
    const bool pass = busiest.Count() > 0 && busiest.Percentile(0.99) < kBudgetMs;
    std::printf("budget p99 < %.1f ms: %s\n", kBudgetMs, pass ? "PASS" : "MISS");
    return 0;
}

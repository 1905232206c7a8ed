// A short run of the random player over fresh and far-progressed saves: 100 000 inputs in all.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/random_player.h"

// Seeds 1 to 20 each play 5000 inputs, which makes the 100 000 in the name. A failure can be
// replayed from its seed alone together with the recorded inputs.
TEST(RandomPlayer, HundredThousandInputsKeepEveryPromise) {
    constexpr int kRuns = 20;
    constexpr std::size_t kInputs = 5000;
    std::int64_t frames = 0;
    int solved = 0, relaunches = 0, videos = 0, early = 0;
    for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
        std::vector<std::string> played;
        const randomplayer::Outcome outcome = randomplayer::Explore(seed, kInputs, played);
        frames += outcome.frames;
        solved += outcome.levelsSolved;
        relaunches += outcome.relaunches;
        videos += outcome.videos;
        early += outcome.videosClosedEarly;
        if (outcome.failed) {
            const auto shortest = randomplayer::Shrink(seed, played, 60);
            // ADD_FAILURE does not end the test, so the later seeds still run and the totals are
            // still printed. Shrinking gets about 60 seconds for each failing seed.
            ADD_FAILURE() << randomplayer::Report(seed, outcome, shortest);
        }
    }
    std::cout << kRuns * kInputs << " inputs, " << frames << " frames, " << solved << " levels solved, " << videos
              << " rewarded videos (" << early << " closed early), " << relaunches << " relaunches\n";
}

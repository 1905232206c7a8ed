// fl_random_player: the random player for long runs.
//   fl_random_player [--seed S] [--runs R] [--inputs N] [--data-dir DIR] [--replay FILE]
// plays R runs of N inputs from seeds S, S+1, ...; prints inputs, frames and, for a failure, the
// seed and the shortest input that still fails. --replay plays the lines of FILE from seed S.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/random_player.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int runs = 1;
    std::size_t inputs = 100000;
    std::string replay;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--runs") runs = std::atoi(value.c_str());
        else if (flag == "--inputs") inputs = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--data-dir") randomplayer::SetResources(value + "/Resources");
        else if (flag == "--replay") replay = value;
        else {
            std::fprintf(stderr, "fl_random_player: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (!replay.empty()) {
        std::ifstream in(replay);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        const randomplayer::Outcome o = randomplayer::Replay(seed, lines);
        std::printf("%s\n", o.failed ? o.what.c_str() : "no promise broken");
        return o.failed ? 1 : 0;
    }
    int failures = 0;
    std::size_t total = 0;
    long long frames = 0;
    for (int run = 0; run < runs; ++run, ++seed) {
        std::vector<std::string> played;
        const randomplayer::Outcome o = randomplayer::Explore(seed, inputs, played);
        total += o.inputs;
        frames += o.frames;
        std::printf("seed %llu: %zu inputs, %lld frames, %d levels solved, %d videos (%d closed early), "
                    "%d relaunches, %d walks home: %s\n",
                    static_cast<unsigned long long>(seed), o.inputs, static_cast<long long>(o.frames), o.levelsSolved,
                    o.videos, o.videosClosedEarly, o.relaunches, o.homeWalks, o.failed ? "FAILED" : "ok");
        if (o.failed) {
            ++failures;
            std::printf("%s", randomplayer::Report(seed, o, randomplayer::Shrink(seed, played, 300)).c_str());
        }
        std::fflush(stdout);
    }
    std::printf("random player: %zu inputs, %lld frames over %d runs, %d failing\n", total, frames, runs, failures);
    return failures ? 1 : 0;
}

#pragma once
// A random player: the real game on the headless backend, driven from a seed by script commands
// (board swipes and taps, buttons by name, the back key and the other keys, drags anywhere, waits,
// clock jumps forward and back), by relaunches over the same save and by store writes that fail once ("disk write").
// Fresh and far-progressed saves. After every frame it checks what must always hold:
//   - coins and hints never below zero, and changed only by the game's own amounts, near a press;
//   - "level_current" never falls and never passes 383;
//   - the game-play popup state matches the popup shown (allowing the half-second tweens);
//   - a solved board's solve is stored and never lost;
//   - once every piece has arrived, every cell's pictures match its kind;
//   - the way home (the back key, and the exit popup's Yes where the back key opens it) is short.
// Inputs are kept as text lines (script lines, "relaunch", "disk OP", "home"), so a failing run replays from its
// seed and shrinks to the shortest list of inputs that still fails.
#include <cstdint>
#include <string>
#include <vector>

namespace randomplayer {

struct Outcome {
    bool failed = false;
    std::string what;         // the broken promise, with the frame and the scene
    std::size_t inputs = 0;   // inputs played (up to and including the failing one)
    std::int64_t frames = 0;  // frames run
    int relaunches = 0;
    int levelsSolved = 0;
    int homeWalks = 0;
    int videos = 0;             // rewarded videos shown
    int videosClosedEarly = 0;  // of those, closed before their countdown ended
};

// The game's data folder (Resources/); the build's own by default.
void SetResources(const std::string& folder);
// Generates and plays `count` inputs from `seed`; `played` receives them.
Outcome Explore(std::uint64_t seed, std::size_t count, std::vector<std::string>& played);
// Plays recorded inputs from the start the seed makes (save, clock, random draws).
Outcome Replay(std::uint64_t seed, const std::vector<std::string>& inputs);
// A shorter list of inputs that still fails (removing runs of inputs, then single ones) within
// about `seconds`; returns `inputs` unchanged when they do not fail.
std::vector<std::string> Shrink(std::uint64_t seed, std::vector<std::string> inputs, double seconds);

// "seed S: <what>" and the shrunk inputs, one a line, ready to print.
std::string Report(std::uint64_t seed, const Outcome& outcome, const std::vector<std::string>& shortest);

}  // namespace randomplayer

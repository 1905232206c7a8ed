#include "solver/GenPlan.h"

#include <algorithm>
#include <cmath>

#include "rules/DataScriptTable.h"

namespace {

struct PackCurve {
    int minSide0, maxSide0, minSide1, maxSide1;  // board sides at the pack's start and end
    int minBlocks0, maxBlocks0, minBlocks1, maxBlocks1;
    double target0, target1;  // random-play success, start to end (log-interpolated)
    double cap;
    unsigned introduces;
    unsigned allowed;
    int requiredAny;
    int solutionCap0, solutionCap1;
    int holes;
    int decoys;
    double deadEndFloor = 0;
    int gradeStates = 150'000;
    int enoughGood = 10;
    int patience = 300;
    int maxCandidates = 2000;
    int requiredAnyLate = 0;  // from the pack's middle on, instead of requiredAny when larger
};

constexpr unsigned kAllButFire = kMechIce | kMechBonsai | kMechDirection | kMechStop;
constexpr unsigned kAll = kAllButFire | kMechFire;

// Non-overlapping success bands, so every pack is harder on average than the one before. From the
// third level on no level is won by random play more than one time in two; the last two packs ask
// for the one idea that few of the tempting first moves allow.
constexpr PackCurve kCurves[GenPlan::kPackCount] = {
    {3, 3, 5, 5, 2, 3, 6, 8, 0.35, 0.04, 0.5, 0, 0, 0, 4, 3, 10, 35, 0, 150'000, 40},
    {4, 4, 4, 5, 3, 4, 5, 7, 0.2, 0.07, 0.35, kMechIce, kMechIce, 0, 6, 3, 12, 25, 0, 150'000, 20},
    {4, 5, 5, 6, 4, 5, 6, 8, 0.08, 0.035, 0.1, kMechBonsai, kMechIce | kMechBonsai, 0, 4, 3, 12, 30},
    {4, 5, 5, 6, 4, 5, 6, 8, 0.035, 0.018, 0.06, kMechDirection, kMechIce | kMechBonsai | kMechDirection, 0, 4, 3, 12, 35, 0, 150'000, 10, 300, 2000, 3},
    {5, 5, 5, 7, 4, 5, 7, 9, 0.018, 0.01, 0.03, kMechStop, kAllButFire, 0, 3, 2, 14, 40, 0, 150'000, 10, 300, 2000, 3},
    {5, 5, 6, 7, 5, 6, 8, 10, 0.01, 0.006, 0.02, kMechFire, kAll, 0, 3, 2, 14, 40, 0, 150'000, 10, 300, 2000, 3},
    {6, 6, 6, 7, 10, 12, 11, 13, 0.0015, 0.0008, 0.0026, 0, kAll, 2, 2, 2, 14, 60, 0.6, 400'000, 3, 600, 40000},
    {6, 7, 7, 7, 11, 13, 12, 14, 0.001, 0.0005, 0.002, 0, kAll, 3, 3, 3, 10, 50, 0.65, 400'000, 3, 600, 40000},
};

// The first level with a new mechanic: a small board whose every solution uses it, won by random
// play often enough that a first try rarely goes wrong.
void Introduce(LevelPlan& plan) {
    plan.minSide = 3;
    plan.maxSide = 4;
    plan.minBlocks = 2;
    plan.maxBlocks = 4;
    plan.allowed = plan.required | kMechIce;
    plan.requiredAny = 0;
    plan.successTarget = 0.35;
    plan.successCap = 0.5;
    plan.successFloor = 0.2;
    plan.onTargetAbove = 1.3;
    plan.onTargetBelow = 1.5;
    plan.solutionCap = 2;
    plan.everySolution = true;
    plan.holeChancePercent = 10;
    plan.decoyPercent = 10;
}

int Lerp(int a, int b, double t) { return a + static_cast<int>(std::lround((b - a) * t)); }

double LogLerp(double a, double b, double t) { return std::exp(std::log(a) + (std::log(b) - std::log(a)) * t); }

}  // namespace

int GenPlan::PackOf(int index) { return std::min(index / kLevelsPerPack, kPackCount - 1); }

unsigned GenPlan::Introduces(int pack) { return kCurves[pack].introduces; }

int GenPlan::IntroductionOf(int pack) { return kCurves[pack].introduces ? pack * kLevelsPerPack : -1; }

LevelPlan GenPlan::For(int index) {
    const int pack = PackOf(index);
    const PackCurve& c = kCurves[pack];
    const int first = pack * kLevelsPerPack;
    const int size = pack + 1 < kPackCount ? kLevelsPerPack : kLevelCount - first;
    const double t = static_cast<double>(index - first) / (size - 1);
    LevelPlan plan;
    plan.index = index;
    plan.pack = pack;
    plan.minSide = Lerp(c.minSide0, c.minSide1, t);
    plan.maxSide = std::max(plan.minSide, Lerp(c.maxSide0, c.maxSide1, t));
    plan.minBlocks = Lerp(c.minBlocks0, c.minBlocks1, t);
    plan.maxBlocks = std::max(plan.minBlocks, Lerp(c.maxBlocks0, c.maxBlocks1, t));
    plan.allowed = c.allowed;
    plan.required = c.introduces;
    // The second half of a pack that brings in a mechanic mixes it with two others.
    plan.requiredAny = t >= 0.5 ? std::max(c.requiredAny, c.requiredAnyLate) : c.requiredAny;
    plan.successTarget = LogLerp(c.target0, c.target1, t);
    plan.successCap = c.cap;
    plan.solutionCap = Lerp(c.solutionCap0, c.solutionCap1, t);
    plan.holeChancePercent = c.holes;
    plan.decoyPercent = c.decoys;
    plan.deadEndFloor = c.deadEndFloor;
    plan.gradeStates = c.gradeStates;
    plan.enoughGood = c.enoughGood;
    plan.patience = c.patience;
    plan.maxCandidates = c.maxCandidates;
    if (index == 1) {
        // The second level only asks that every block be played.
        plan.successTarget = 0.6;
        plan.successCap = 1.0;
    }
    if (index == IntroductionOf(pack)) Introduce(plan);
    return plan;
}

std::string GenPlan::MechanicNames(unsigned mechanics) {
    static const char* const names[] = {"ice", "bonsai", "direction", "stop", "fire"};
    std::string out;
    for (int bit = 0; bit < 5; ++bit) {
        if (!(mechanics & (1u << bit))) continue;
        if (!out.empty()) out += ",";
        out += names[bit];
    }
    return out.empty() ? "-" : out;
}

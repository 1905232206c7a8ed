#pragma once
#include <string>

// What one level of the playing order should be: the difficulty curve and the mechanics schedule.
// Packs 2 to 6 (48 levels each) bring in one mechanic each, first on a small board that cannot be
// won without it and is hard to get wrong; the last two packs mix them all.
enum GenMechanic : unsigned {
    kMechIce = 1u << 0,        // a numbered piece crosses ice laid by an earlier move
    kMechBonsai = 1u << 1,     // a bonsai is filled
    kMechDirection = 1u << 2,  // a direction tile turns a path
    kMechStop = 1u << 3,       // a stop piece slides over ice
    kMechFire = 1u << 4,       // fire melts ice and a later move fills a melted cell again
};

struct LevelPlan {
    int index = 0;
    int pack = 0;
    int minSide = 3;
    int maxSide = 3;
    int minBlocks = 1;
    int maxBlocks = 3;
    unsigned allowed = 0;   // mechanics the board may contain
    unsigned required = 0;  // mechanics the stored solution must use (each of them)
    int requiredAny = 0;    // beyond `required`: at least this many of the allowed mechanics used
    double successTarget = 1.0;  // wanted chance that random legal play solves it
    double successCap = 1.0;     // never above this
    double successFloor = 0;     // never below this
    // A candidate this close to the target is taken at once: no more than `onTargetAbove` times the
    // target and no less than the target divided by `onTargetBelow`.
    double onTargetAbove = 1.5, onTargetBelow = 4;
    int solutionCap = 1;         // at most this many distinct solutions
    double deadEndFloor = 0;     // at least this share of the legal first moves lose the level
    bool everySolution = false;  // every winning sequence, not only the stored one, uses `required`
    int gradeStates = 150'000;   // the grader's budget; a candidate it cannot explore is dropped
    int enoughGood = 10;         // candidates within the bounds to compare before taking the best
    int patience = 300;          // after this many candidates, the first one within the bounds will do
    int maxCandidates = 2000;    // the level fails when none of this many is within the bounds
    int holeChancePercent = 0;   // share of cells cut out of the rectangle before building
    int decoyPercent = 0;        // share of untouched cells beside the moves kept as floor
};

class GenPlan {
public:
    static constexpr int kPackCount = 8;

    static LevelPlan For(int index);
    static int PackOf(int index);
    // The mechanics a pack brings in (none for the first and the two mixed packs).
    static unsigned Introduces(int pack);
    // The level where a pack's mechanic is first met, -1 for a pack that brings in none.
    static int IntroductionOf(int pack);
    static std::string MechanicNames(unsigned mechanics);
};

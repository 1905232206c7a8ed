#pragma once
#include <string>

// What one level of the playing order should be: the difficulty curve and the mechanics schedule.
// Pack p (48 levels, the last one 47) brings in one mechanic of its own; the last two packs mix.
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
    int solutionCap = 1;         // at most this many distinct solutions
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
    static std::string MechanicNames(unsigned mechanics);
};

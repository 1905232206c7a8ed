#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rules/IndexHelp.h"
#include "solver/CompactBoard.h"
#include "solver/StateTable.h"

// No option keeps solutions clear of the blank step (row 0, column 0, left) that the hint reader
// skips: that swipe runs off the board at once, so it is never legal and never part of a solution.
struct SolveOptions {
    std::uint64_t maxStates = 20'000'000;  // give up beyond this many positions
};

struct SolveResult {
    enum class Verdict { solved, unsolvable, gaveUp };
    Verdict verdict = Verdict::unsolvable;
    std::vector<IndexHelp> solution;  // in playing order, when solved
    std::uint64_t statesExplored = 0;
};

struct GradeOptions {
    int playouts = 2000;
    std::uint64_t seed = 1;
    std::uint64_t maxStates = 5'000'000;
    std::uint64_t distinctCap = 1000;  // distinct solutions are counted up to this; 0 skips the count
};

struct Grade {
    bool complete = false;            // the whole reachable game was explored within maxStates
    std::uint64_t statesExplored = 0; // distinct positions with blocks still to play, reachable from the start
    std::uint64_t deadEnds = 0;       // of those, the ones with no legal move
    std::uint64_t losingStates = 0;   // of those, the ones from which no win can be reached (dead ends too)
    std::uint64_t solutions = 0;      // winning move sequences (saturating)
    int movesAtStart = 0;             // legal first moves
    int winningMovesAtStart = 0;      // legal first moves after which a win is still possible
    // Solutions told apart as a player would (DistinctSolutions), up to the cap; capped means the
    // count stopped at the cap or at the state budget, so there are at least that many.
    std::uint64_t distinctSolutions = 0;
    bool distinctCapped = false;
    // The chance that playing uniformly random legal moves wins: exact from the full exploration
    // (-1 when it was not complete), and estimated by seeded random playouts.
    double randomSuccessExact = -1;
    double randomSuccess = 0;
    int playouts = 0;

    // Legal first moves after which the level can no longer be won; known only when complete.
    int DeadEndMovesAtStart() const { return complete ? movesAtStart - winningMovesAtStart : 0; }
    double DeadEndShareAtStart() const {
        return movesAtStart > 0 ? static_cast<double>(DeadEndMovesAtStart()) / movesAtStart : 0;
    }
};

struct ReplayResult {
    bool won = false;
    int failedStep = -1;  // 0-based step that could not be played, -1 when all could
    std::string fault;    // what was wrong, empty when the steps win
};

// Depth-first search over a level's moves with a transposition table keyed on the board's hash
// (played blocks and cells' kinds). Moves are tried in a fixed order (blocks as the level lists
// them, directions left, top, right, bottom), so every answer reproduces.
class Solver {
public:
    explicit Solver(const CompactBoard& board);

    SolveResult Solve(const SolveOptions& options = {});
    // Winning move sequences, counted up to cap (the count stops there); complete is false when
    // maxStates ran out first.
    std::uint64_t CountSolutions(std::uint64_t cap, std::uint64_t maxStates = 5'000'000,
                                 bool* complete = nullptr);
    Grade GradeLevel(const GradeOptions& options = {});
    // The share of `count` seeded playouts of uniformly random legal moves that win.
    double RandomPlayouts(int count, std::uint64_t seed);

    // Plays stored steps from the start; every step must be legal and the last one must win.
    static ReplayResult Replay(const CompactBoard& board, const std::vector<IndexHelp>& steps);

private:
    struct Memo {
        std::uint64_t count = 0;
        double chance = 0;
    };
    struct Exploration {
        std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t maxStates = 0;
        bool gaveUp = false;
        std::uint64_t deadEnds = 0, losing = 0;
    };

    bool Search(const SolveOptions& options, std::uint64_t& explored, bool& gaveUp);
    Memo Explore(Exploration& ex);
    // The legal moves of a position, in the search's order.
    struct MoveList {
        int size = 0;
        std::array<std::uint8_t, CompactBoard::kMaxBlocks * 4> block;
        std::array<Direction, CompactBoard::kMaxBlocks * 4> dir;
    };

    bool CanPlay(int block) const;
    void LegalMoves(MoveList& moves);

    CompactBoard board_;
    CompactBoard::State start_;
    StateTable<char> dead_;
    StateTable<Memo> memo_;
    std::vector<IndexHelp> moves_;
};

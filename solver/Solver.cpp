/*
 * Answers questions about one board by playing it depth first and putting snapshots back. Search
 * looks for a first win and remembers lost positions in dead_; Explore visits the whole game,
 * storing for each finished position its number of winning sequences and its random-play chance in
 * memo_. GradeLevel runs Explore once and then reads memo_ again to judge the first moves. These
 * methods share board_ and start from start_, so one Solver serves one call at a time; Replay is
 * static and plays on a copy.
 */
#include "solver/Solver.h"

#include <array>

#include "solver/DistinctSolutions.h"
#include "solver/Random.h"

namespace {

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    // Compares with max - b because a + b itself could wrap around: with b = 5, any a above max -
    // 5 gives max.
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::string StepText(const IndexHelp& s) {
    std::string text = "(";
    text += std::to_string(s.index.row);
    text += ", ";
    text += std::to_string(s.index.column);
    text += ") ";
    return text + DirectionName(s.dir);
}

}  // namespace

Solver::Solver(const CompactBoard& board) : board_(board), start_(board.GetState()) {
    moves_.reserve(CompactBoard::kMaxBlocks);
}

bool Solver::CanPlay(int block) const {
    // A cell listed as a block and later overwritten by another entry cannot be pressed.
    return !board_.IsPlayed(block) && IsBlock(board_.TypeTile(board_.BlockCell(block)));
}

void Solver::LegalMoves(MoveList& moves) {
    moves.size = 0;
    for (int b = 0; b < board_.BlockCount(); ++b) {
        if (!CanPlay(b)) continue;
        for (Direction d : kDirections) {
            if (!board_.Trace(b, d)) continue;
            // The arrays have room for four directions of kMaxBlocks blocks, so size needs no
            // check here.
            moves.block[moves.size] = static_cast<std::uint8_t>(b);
            moves.dir[moves.size++] = d;
        }
    }
}

SolveResult Solver::Solve(const SolveOptions& options) {
    board_.SetState(start_);
    dead_.Clear();
    moves_.clear();
    SolveResult result;
    bool gaveUp = false;
    if (Search(options, result.statesExplored, gaveUp)) {
        result.verdict = SolveResult::Verdict::solved;
        // Search returns from a win without popping, so moves_ still holds the winning line.
        result.solution = moves_;
    } else {
        result.verdict = gaveUp ? SolveResult::Verdict::gaveUp : SolveResult::Verdict::unsolvable;
    }
    board_.SetState(start_);
    return result;
}

bool Solver::Search(const SolveOptions& options, std::uint64_t& explored, bool& gaveUp) {
    if (board_.IsComplete()) return true;
    if (dead_.Find(board_.GetKey())) return false;
    if (explored >= options.maxStates) {
        gaveUp = true;
        return false;
    }
    ++explored;
    const CompactBoard::State saved = board_.GetState();
    for (int b = 0; b < board_.BlockCount(); ++b) {
        if (!CanPlay(b)) continue;
        const Index at = board_.IndexOf(board_.BlockCell(b));
        for (Direction d : kDirections) {
            const IndexHelp step(at, d);
            if (!board_.Play(b, d)) continue;
            moves_.push_back(step);
            if (Search(options, explored, gaveUp)) return true;
            moves_.pop_back();
            board_.SetState(saved);
            // Giving up leaves before the insert below, because a position searched only in part
            // is not proven lost. The board has already been put back.
            if (gaveUp) return false;
        }
    }
    dead_.Insert(saved.key, 1);
    return false;
}

Solver::Memo Solver::Explore(Exploration& ex) {
    if (board_.IsComplete()) return {1, 1.0};
    if (const Memo* known = memo_.Find(board_.GetKey())) return *known;
    // The budget counts finished positions, not those still open on the recursion path. Won
    // positions and those already in the table are still answered once it is used up.
    if (memo_.Size() >= ex.maxStates) {
        ex.gaveUp = true;
        return {};
    }
    const CompactBoard::State saved = board_.GetState();
    MoveList moves;
    LegalMoves(moves);
    const int n = moves.size;
    Memo memo;
    // Stopping at the cap leaves chance incomplete, which does not matter to CountSolutions;
    // GradeLevel keeps the cap at its maximum.
    for (int i = 0; i < n && !ex.gaveUp && memo.count < ex.cap; ++i) {
        board_.Play(moves.block[i], moves.dir[i]);
        const Memo child = Explore(ex);
        board_.SetState(saved);
        memo.count = SaturatingAdd(memo.count, child.count);
        // Each move is equally likely, so the chance is the average over the moves: with two, one
        // winning at once and one leading to 0.5, it is 0.5 + 0.25 = 0.75.
        memo.chance += child.chance / n;
    }
    if (memo.count > ex.cap) memo.count = ex.cap;
    // Partial results are not stored. A finished position is found in the table next time, so it
    // enters these counters once; one with no moves counts as both a dead end and losing.
    if (!ex.gaveUp) {
        ex.deadEnds += n == 0;
        ex.losing += memo.count == 0;
        memo_.Insert(saved.key, memo);
    }
    return memo;
}

std::uint64_t Solver::CountSolutions(std::uint64_t cap, std::uint64_t maxStates, bool* complete) {
    board_.SetState(start_);
    // Stored counts are cut at the cap of the run that made them, so they cannot serve another
    // call.
    memo_.Clear();
    Exploration ex;
    ex.cap = cap;
    ex.maxStates = maxStates;
    const Memo memo = Explore(ex);
    board_.SetState(start_);
    if (complete) *complete = !ex.gaveUp;
    return memo.count;
}

Grade Solver::GradeLevel(const GradeOptions& options) {
    board_.SetState(start_);
    memo_.Clear();
    Exploration ex;
    ex.maxStates = options.maxStates;
    const Memo memo = Explore(ex);
    Grade grade;
    grade.complete = !ex.gaveUp;
    grade.statesExplored = memo_.Size();
    grade.deadEnds = ex.deadEnds;
    grade.losingStates = ex.losing;
    grade.solutions = memo.count;
    grade.randomSuccessExact = grade.complete ? memo.chance : -1;

    board_.SetState(start_);
    MoveList moves;
    LegalMoves(moves);
    grade.movesAtStart = moves.size;
    for (int i = 0; i < moves.size && grade.complete; ++i) {
        board_.Play(moves.block[i], moves.dir[i]);
        // Explore does not store won positions, so Find would miss them. The start's own memo
        // stands in: this move wins, so its count is at least 1.
        const Memo* after = board_.IsComplete() ? &memo : memo_.Find(board_.GetKey());
        grade.winningMovesAtStart += after && after->count > 0;
        board_.SetState(start_);
    }
    if (options.distinctCap > 0) {
        bool counted = false;
        grade.distinctSolutions = DistinctSolutions::Count(board_, options.distinctCap, options.maxStates, counted);
        grade.distinctCapped = !counted || grade.distinctSolutions >= options.distinctCap;
    }
    grade.playouts = options.playouts;
    grade.randomSuccess = RandomPlayouts(options.playouts, options.seed);
    return grade;
}

double Solver::RandomPlayouts(int count, std::uint64_t seed) {
    // Also keeps the division at the end away from a zero count.
    if (count <= 0) return 0;
    Random random(seed);
    MoveList moves;
    int wins = 0;
    for (int k = 0; k < count; ++k) {
        board_.SetState(start_);
        while (!board_.IsComplete()) {
            LegalMoves(moves);
            if (moves.size == 0) break;
            const std::uint32_t pick = random.Below(static_cast<std::uint32_t>(moves.size));
            board_.Play(moves.block[pick], moves.dir[pick]);
        }
        wins += board_.IsComplete();
    }
    board_.SetState(start_);
    return static_cast<double>(wins) / count;
}

ReplayResult Solver::Replay(const CompactBoard& start, const std::vector<IndexHelp>& steps) {
    CompactBoard board = start;
    ReplayResult result;
    auto fail = [&](int i, const std::string& why) {
        // failedStep counts from 0 and the text from 1: a fault at i = 2 reads "step 3".
        result.failedStep = i;
        result.fault = "step " + std::to_string(i + 1) + " " + StepText(steps[i]) + ": " + why;
        return result;
    };
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        const IndexHelp& step = steps[i];
        if (step.IsBlank()) return fail(i, "is the blank pattern, which the hint reader skips");
        if (board.IsComplete()) return fail(i, "comes after the level is already won");
        const CompactBoard::CellRef cell = board.CellAt(step.index.row, step.index.column);
        const int block = cell == CompactBoard::kNoCell ? -1 : board.BlockAt(cell);
        if (block < 0 || !IsBlock(board.TypeTile(cell))) return fail(i, "names no block");
        if (board.IsPlayed(block)) return fail(i, "names a block already played");
        if (!board.Play(block, step.dir)) return fail(i, "is not a legal move");
    }
    result.won = board.IsComplete();
    // Steps that are all legal but stop short leave failedStep at -1, so callers must look at won.
    if (!result.won) result.fault = steps.empty() ? "no stored solution" : "the steps end before the level is won";
    return result;
}

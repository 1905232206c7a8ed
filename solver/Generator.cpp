/*
 * Builds the level table one index at a time: a level is copied from the list to keep, taken from
 * the fixed tutorial board, or searched for among random candidates. A search runs in batches:
 * worker threads build and judge candidates, each from its own random stream, and the calling
 * thread then reads the results in candidate order and picks one. The set of canonical board keys
 * links the levels; workers only read it, and it grows between levels, after the threads have
 * joined.
 */
#include "solver/Generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <string>
#include <thread>

#include "solver/CompactBoard.h"
#include "solver/GenBuilder.h"
#include "solver/DistinctSolutions.h"
#include "solver/GenEffect.h"
#include "solver/GenHelp.h"
#include "solver/GenSymmetry.h"
#include "solver/Random.h"

namespace {

constexpr int kBatch = 32;  // candidates built and judged side by side
constexpr std::uint64_t kTutorialStates = 150'000;
constexpr std::uint64_t kSequencesChecked = 256;  // more winning sequences than this: not a first lesson

// A candidate that met the plan's bounds. distance is the gap between its success chance and the
// plan's target on a log scale, smaller being better.
struct Scored {
    Level level;
    Grade grade;
    unsigned used = 0;
    std::uint64_t distinct = 0;
    double distance = 1e9;
};

// Every winning move sequence of the board, unless there are more than `cap`.
bool AllSolutions(CompactBoard& board, std::uint64_t cap, std::vector<IndexHelp>& moves,
                  std::vector<std::vector<IndexHelp>>& out) {
    // A win is stored before the size is tested, so a false return leaves cap + 1 sequences in
    // out: with a cap of 256 the 257th win ends the search.
    if (board.IsComplete()) {
        out.push_back(moves);
        return out.size() <= cap;
    }
    // Moves are undone by putting this snapshot back, even before an early return, so the caller
    // gets its board as it was. A refused Play skips the restore and so must leave the board
    // unchanged.
    const CompactBoard::State saved = board.GetState();
    for (int b = 0; b < board.BlockCount(); ++b) {
        for (Direction d : kDirections) {
            if (!board.Play(b, d)) continue;
            moves.emplace_back(board.IndexOf(board.BlockCell(b)), d);
            const bool within = AllSolutions(board, cap, moves, out);
            moves.pop_back();
            board.SetState(saved);
            if (!within) return false;
        }
    }
    return true;
}


std::optional<Scored> Judge(const LevelPlan& plan, GenBuilder::Candidate candidate) {
    // Replay also refuses the blank step (0, 0, left), which can never be legal: it leaves the board.
    auto board = CompactBoard::FromLevel(candidate.level);
    if (!board || !Solver::Replay(board.Value(), candidate.level.listHelp).won) return std::nullopt;
    GradeOptions options;
    options.playouts = 0;
    options.maxStates = static_cast<std::uint64_t>(plan.gradeStates);
    options.distinctCap = 0;  // counted below, only for candidates that pass the success bounds
    Scored s;
    s.grade = Solver(board.Value()).GradeLevel(options);
    const double success = s.grade.randomSuccessExact;
    // The exact chance is -1 when the state budget ran out, so completeness is tested before the
    // bounds.
    if (!s.grade.complete || success > plan.successCap || success < plan.successFloor) return std::nullopt;
    if (s.grade.DeadEndShareAtStart() < plan.deadEndFloor) return std::nullopt;
    bool counted = false;
    const auto cap = static_cast<std::uint64_t>(plan.solutionCap);
    // Counting to one past the cap tells a board at the cap from one beyond it: with a cap of 3
    // the count may reach 4, and 4 > 3 rejects.
    s.distinct = DistinctSolutions::Count(board.Value(), cap + 1, options.maxStates, counted);
    if (!counted || s.distinct > cap) return std::nullopt;
    if (plan.everySolution && !Generator::EverySolutionUses(candidate.level, plan.required)) return std::nullopt;
    // Logs measure the distance as a ratio: for a target of 0.1, chances of 0.2 and 0.05 are both
    // about 0.69 away. The replay has shown that a win exists, so the chance is above zero, as log
    // needs.
    s.distance = std::fabs(std::log(success) - std::log(plan.successTarget));
    s.level = std::move(candidate.level);
    s.used = candidate.used;
    return s;
}

// Every candidate draws from a stream of its own, so candidates can be judged side by side and
// the outcome still depends on the seed alone.
std::uint64_t Stream(std::uint64_t seed, int index, int candidate) {
    // Index and candidate are folded in at separate stages. The multipliers are odd and Next maps
    // different states to different outputs, so two candidates of one level never share a stream.
    Random bySeed(seed);
    Random byLevel(bySeed.Next() ^ static_cast<std::uint64_t>(index) * 0xbf58476d1ce4e5b9ull);
    Random byCandidate(byLevel.Next() ^ static_cast<std::uint64_t>(candidate) * 0x94d049bb133111ebull);
    return byCandidate.Next();
}

std::optional<Scored> TryCandidate(const LevelPlan& plan, std::uint64_t stream, const std::set<std::string>& seen) {
    GenRandom random(stream);
    auto candidate = GenBuilder::Build(plan, random);
    // Looked up before Judge, so a repeated board costs no grading. Workers do this at the same
    // time, which relies on seen not changing while a batch runs.
    if (!candidate || seen.count(GenSymmetry::CanonicalKey(candidate->level))) return std::nullopt;
    return Judge(plan, std::move(*candidate));
}

std::vector<std::optional<Scored>> TryBatch(const LevelPlan& plan, std::uint64_t seed, int first,
                                            const std::set<std::string>& seen, int threads) {
    std::vector<std::optional<Scored>> batch(kBatch);
    // Workers claim slots by counting this up, so each slot has one writer and batch needs no
    // lock. A worker stops at its first number past the end: with 4 workers the counter finishes
    // at 36.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int k; (k = next++) < kBatch;) {
            batch[static_cast<std::size_t>(k)] = TryCandidate(plan, Stream(seed, plan.index, first + k), seen);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(threads, 1); ++t) workers.emplace_back(work);
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (std::thread& w : workers) w.join();
    return batch;
}

Generator::Report MakeLevel(int index, std::uint64_t seed, const std::set<std::string>& seen, int threads,
                            Level& out) {
    Generator::Report report;
    report.index = index;
    report.plan = GenPlan::For(index);
    std::optional<Scored> best;
    int good = 0;
    bool done = false;
    // The limit is tested between batches only, so a maxCandidates of 40 lets 64 be tried.
    while (!done && report.candidates < report.plan.maxCandidates) {
        // Results are taken in candidate order, whatever order the workers finish in.
        for (std::optional<Scored>& scored : TryBatch(report.plan, seed, report.candidates, seen, threads)) {
            ++report.candidates;
            if (scored) {
                ++good;
                // Harder than planned is as welcome as on target; much easier is not.
                const double success = scored->grade.randomSuccessExact;
                // For a target of 0.1 with onTargetAbove 1.5 and onTargetBelow 4, chances from
                // 0.025 to 0.15 are on target.
                const bool onTarget = success <= report.plan.successTarget * report.plan.onTargetAbove &&
                                      success >= report.plan.successTarget / report.plan.onTargetBelow;
                // On target wins outright: with those numbers 0.03 replaces an earlier 0.16,
                // though 0.16 is nearer by ratio. Otherwise the nearest is kept, and a tie keeps
                // the earlier one.
                if (onTarget || !best || scored->distance < best->distance) best = std::move(scored);
                done = onTarget;
            }
            // Without a hit, the search settles for the best so far after enoughGood accepted
            // candidates, or at patience candidates if one was accepted. The rest of the batch is
            // then neither used nor counted.
            done = done || good >= report.plan.enoughGood || (best && report.candidates >= report.plan.patience);
            if (done) break;
        }
    }
    // out stays untouched here, and Generate recognises the failure by its empty listHelp.
    if (!best) return report;
    out = std::move(best->level);
    report.grade = best->grade;
    report.used = best->used;
    report.distinct = best->distinct;
    return report;
}

Generator::Report TutorialReport(Level& out) {
    Generator::Report report;
    report.plan = GenPlan::For(0);
    out = Generator::Tutorial();
    report.used = Generator::MechanicsUsed(out);
    if (auto board = CompactBoard::FromLevel(out)) {
        GradeOptions options;
        options.playouts = 0;
        options.maxStates = kTutorialStates;
        report.grade = Solver(board.Value()).GradeLevel(options);
        report.distinct = report.grade.distinctSolutions;
    }
    report.candidates = 1;
    return report;
}

}  // namespace

Level Generator::Tutorial() {
    // The taught 3 fills its row; each held block then has one sensible way to go.
    static const char* const kRows[] = {"..2#", "3...", "...3", "#2.."};
    Level level;
    level.row = level.column = 4;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const char ch = kRows[r][c];
            if (ch == '#') continue;
            // A '#' adds no entry at all, '.' adds plain floor, and a digit becomes the tile type
            // of that number.
            level.listItem.push_back({ch == '.' ? static_cast<int>(TileType::grid) : ch - '0', Index(r, c)});
        }
    }
    level.listHelp = {{Index(1, 0), Direction::right},
                      {Index(0, 2), Direction::left},
                      {Index(2, 3), Direction::left},
                      {Index(3, 1), Direction::right}};
    return level;
}

unsigned Generator::MechanicsUsed(const Level& level) {
    auto built = CompactBoard::FromLevel(level);
    if (!built) return 0;
    CompactBoard& board = built.Value();
    std::vector<bool> melted(static_cast<std::size_t>(board.Rows() * board.Columns()), false);
    unsigned used = 0;
    for (const IndexHelp& step : level.listHelp) {
        const auto cell = board.CellAt(step.index.row, step.index.column);
        const int block = cell == CompactBoard::kNoCell ? -1 : board.BlockAt(cell);
        if (block < 0 || board.IsPlayed(block) || !board.Trace(block, step.dir)) return 0;
        const TileType kind = board.TypeTile(cell);
        // Measure needs the board as it is before the move and the path Trace has just left in
        // LastPath, so Play comes last. This step's own cells are marked only after measuring, so
        // melted holds those of earlier steps.
        used |= GenEffect::Measure(board, cell, step.dir, board.LastPath(), melted).Mechanics(kind);
        GenEffect::MarkMelted(board, kind, board.LastPath(), melted);
        board.Play(block, step.dir);
    }
    return board.IsComplete() ? used : 0;
}

bool Generator::Options::Rebuilds(int index) const {
    // Indexes past the end of rebuild are kept: with a list to keep and rebuild = {false, true},
    // only index 1 is built again.
    return keep == nullptr || (static_cast<std::size_t>(index) < rebuild.size() && rebuild[static_cast<std::size_t>(index)]);
}

bool Generator::EverySolutionUses(const Level& level, unsigned mechanics) {
    auto built = CompactBoard::FromLevel(level);
    if (!built) return false;
    std::vector<IndexHelp> moves;
    std::vector<std::vector<IndexHelp>> solutions;
    if (!AllSolutions(built.Value(), kSequencesChecked, moves, solutions) || solutions.empty()) return false;
    Level played = level;
    for (std::vector<IndexHelp>& solution : solutions) {
        played.listHelp = std::move(solution);
        // All the asked bits must be present: for mechanics 0b101 a solution using 0b111 passes
        // and one using 0b100 fails.
        if ((MechanicsUsed(played) & mechanics) != mechanics) return false;
    }
    return true;
}

Result<Generator::Output> Generator::Generate(const Options& options) {
    Output output;
    std::set<std::string> seen;
    if (options.keep) {
        if (static_cast<int>(options.keep->levels.size()) < options.count) {
            return Result<Output>::Fail("the levels to keep hold " + std::to_string(options.keep->levels.size()) +
                                        " levels, not " + std::to_string(options.count));
        }
        // Rebuilt levels must not repeat a kept one, wherever it stands.
        for (int index = 0; index < options.count; ++index) {
            if (!options.Rebuilds(index)) seen.insert(GenSymmetry::CanonicalKey(options.keep->levels[static_cast<std::size_t>(index)]));
        }
    }
    for (int index = 0; index < options.count; ++index) {
        Level level;
        Report report;
        if (!options.Rebuilds(index)) {
            level = options.keep->levels[static_cast<std::size_t>(index)];
            report.index = index;
            report.plan = GenPlan::For(index);
        } else {
            report = index == 0 ? TutorialReport(level) : MakeLevel(index, options.seed, seen, options.threads, level);
            // One failed level ends the whole run, and the levels finished before it are not
            // returned.
            if (level.listHelp.empty()) {
                return Result<Output>::Fail("level index " + std::to_string(index) + ": none of " +
                                            std::to_string(report.candidates) + " candidates met its plan");
            }
            seen.insert(GenSymmetry::CanonicalKey(level));
        }
        level.level = index + 1;
        output.table.levels.push_back(std::move(level));
        // Called before the report is moved into the output. A kept level's report holds only its
        // index and plan, with no grade.
        if (options.onLevel) options.onLevel(report);
        output.reports.push_back(std::move(report));
    }
    for (const InfoHelp& info : GenHelp::Texts().levelHelp) {
        if (info.level < options.count) output.help.levelHelp.push_back(info);
    }
    return output;
}

/*
 * Measures how hard and how varied levels are, and formats the figures as text. Measure turns a
 * level into a Row, with the solver grading the board; a Row is then printed alone by LevelLine or
 * summed by Table into a line for each pack and one for all. The mechanics are a set of bits, and
 * the bit order is shared by the names, the counters and the table's columns, so these must change
 * together. A level whose board cannot be built still counts in the totals but not in the averages
 * of the grades.
 */
#include "app/levels/LevelStats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "rules/DataScriptTable.h"

namespace {

// Gives the one bit for a tile kind, or 0 for a kind that is not counted. Ice is absent because
// its mere presence does not count; CrossingInSolution looks for it.
unsigned KindMechanics(TileType t) {
    if (t == TileType::block_bonsai) return LevelStats::kBonsai;
    if (IsDirectionTile(t)) return LevelStats::kDirection;
    if (t == TileType::block_stop) return LevelStats::kStop;
    if (t == TileType::block_fire) return LevelStats::kFire;
    return 0;
}

// Ice crossing shows only in play: walk the stored solution and look at each numbered path.
unsigned CrossingInSolution(const Level& level) {
    auto built = CompactBoard::FromLevel(level);
    if (!built) return 0;
    CompactBoard& board = built.Value();
    for (const IndexHelp& step : level.listHelp) {
        const CompactBoard::CellRef cell = board.CellAt(step.index.row, step.index.column);
        // The cell is tested first, so that BlockAt is not asked about a position off the board.
        const int block = cell == CompactBoard::kNoCell ? -1 : board.BlockAt(cell);
        // A step without a block or with a move that Trace refuses ends the walk, because the
        // positions after it would mean nothing.
        if (block < 0 || !board.Trace(block, step.dir)) return 0;
        const auto& path = board.LastPath();
        // The condition on the block's own cell makes the loop skip blocks without a number. It
        // must be read before Play, while the block still stands in that cell.
        for (std::size_t i = 0; i < path.size() && IsNumberedBlock(board.TypeTile(cell)); ++i) {
            if (board.TypeTile(path[i]) == TileType::tile_ice) return LevelStats::kIceCrossing;
        }
        // Brings the board to the position in which the next stored step is meant to be made.
        board.Play(block, step.dir);
    }
    return 0;
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", share * 100);
    return text;
}

// A distinct-solution count as a bound when it stopped early.
std::string Solutions(std::uint64_t count, bool capped) {
    // A count of 500 reads "500", or ">=500" when counting stopped at the cap.
    return (capped ? ">=" : "") + std::to_string(count);
}

double Chance(const LevelStats::Row& r) {
    // The exact chance is used only where the whole game was explored; otherwise the grade's other
    // figure stands in for it.
    return r.grade.complete ? r.grade.randomSuccessExact : r.grade.randomSuccess;
}

// Running sums for a group of levels. Minimums start high and maximums at 0, so the first level
// added sets both. Table fills one for each pack and one for the whole set.
struct PackSums {
    int levels = 0, graded = 0, minSide = 99, maxSide = 0, minBlocks = 999, maxBlocks = 0, blocks = 0;
    int mechanic[5] = {};
    double chance = 0, maxChance = 0, deadEnds = 0, losingFirst = 0, firstMoves = 0;
    std::vector<std::uint64_t> solutions;
    std::uint64_t most = 0;
    bool mostCapped = false;
    int capped = 0;
    std::uint64_t maxStates = 0;
    int incomplete = 0;

    void Add(const LevelStats::Row& r) {
        ++levels;
        // Both sides go into one range: a single 6 by 8 level gives 6..8.
        minSide = std::min({minSide, r.rows, r.columns});
        maxSide = std::max({maxSide, r.rows, r.columns});
        minBlocks = std::min(minBlocks, r.blocks);
        maxBlocks = std::max(maxBlocks, r.blocks);
        blocks += r.blocks;
        // Bit m adds to counter m, so a value of 5 (bits 0 and 2) raises counters 0 and 2. A level
        // with several mechanics is counted under each.
        for (int m = 0; m < 5; ++m) mechanic[m] += (r.mechanics >> m) & 1u;
        // Sizes, blocks and mechanics above count for every level; the figures below need a grade
        // and are later divided by `graded`, not by `levels`.
        if (!r.graded) return;
        ++graded;
        const double c = Chance(r);
        chance += c;
        maxChance = std::max(maxChance, c);
        deadEnds += r.grade.DeadEndShareAtStart();
        losingFirst += r.grade.DeadEndMovesAtStart();
        firstMoves += r.grade.movesAtStart;
        const std::uint64_t n = r.grade.distinctSolutions;
        // mostCapped belongs to the highest count so far, so these two lines must run before
        // `most` changes. A capped 500 sets it, an uncapped 500 leaves it set, and an uncapped 800
        // clears it.
        if (n > most || solutions.empty()) mostCapped = false;
        if (n >= most) mostCapped = mostCapped || r.grade.distinctCapped;
        most = std::max(most, n);
        solutions.push_back(n);
        capped += r.grade.distinctCapped;
        maxStates = std::max(maxStates, r.grade.statesExplored);
        incomplete += !r.grade.complete;
    }

    std::uint64_t Median() const {
        if (solutions.empty()) return 0;
        // Sorts a copy, because the method is const.
        std::vector<std::uint64_t> sorted = solutions;
        std::sort(sorted.begin(), sorted.end());
        // With an even number of levels this is the upper of the two middle values: 1, 3, 5, 9
        // gives 5.
        return sorted[sorted.size() / 2];
    }

    std::string Line(const char* label) const {
        char buffer[320], lost[32];
        // Avoids a division by zero when no level was graded; the sums are then 0 and the averages
        // print as 0.
        const int g = std::max(graded, 1);
        // Averages of counts, not a share: levels losing 1 of 4 and 2 of 6 first moves give
        // "1.5/5.0".
        std::snprintf(lost, sizeof lost, "%.1f/%.1f", losingFirst / g, firstMoves / g);
        // The column widths have to match the header in Table. The strings behind the c_str()
        // calls are temporaries that last until snprintf returns, so none of these pointers may be
        // kept.
        std::snprintf(buffer, sizeof buffer,
                      "%-5s %6d  %2d..%-2d  %3d..%-3d %5.1f  %4d %6d %9d %4d %4d  %10s %9s  %8s %10s  %6llu %7s %6d  %9llu %4d\n",
                      label, levels, minSide, maxSide, minBlocks, maxBlocks, static_cast<double>(blocks) / std::max(levels, 1),
                      mechanic[0], mechanic[1], mechanic[2], mechanic[3], mechanic[4], Percent(chance / g).c_str(),
                      Percent(maxChance).c_str(), Percent(deadEnds / g).c_str(), lost, static_cast<unsigned long long>(Median()),
                      Solutions(most, mostCapped).c_str(), capped, static_cast<unsigned long long>(maxStates), incomplete);
        return buffer;
    }
};

}  // namespace

unsigned LevelStats::Mechanics(const Level& level) {
    unsigned found = CrossingInSolution(level);
    for (const ItemIfo& item : level.listItem) {
        // The range is tested before the cast, so that empty entries and unknown ids never become
        // a TileType.
        if (item.id > 0 && item.id < kTileTypeCount) found |= KindMechanics(static_cast<TileType>(item.id));
    }
    return found;
}

std::string LevelStats::MechanicNames(unsigned mechanics) {
    static const char* const names[] = {"ice-crossing", "bonsai", "direction", "stop", "fire"};
    std::string text;
    for (int m = 0; m < 5; ++m) {
        // Bits 0 and 3 give "ice-crossing, stop"; the order of `names` is the order of the bits.
        if (!((mechanics >> m) & 1u)) continue;
        text += text.empty() ? "" : ", ";
        text += names[m];
    }
    return text.empty() ? "numbered blocks only" : text;
}

LevelStats::Row LevelStats::Measure(const Level& level, const GradeOptions& options) {
    Row row;
    row.rows = level.row;
    row.columns = level.column;
    row.mechanics = Mechanics(level);
    // Without a board there is nothing to grade, so the row keeps just the size and the mechanics.
    if (auto board = CompactBoard::FromLevel(level)) {
        row.blocks = board.Value().BlockCount();
        row.graded = true;
        row.grade = Solver(board.Value()).GradeLevel(options);
    }
    return row;
}

std::string LevelStats::Table(const std::vector<Row>& rows, int levelsPerPack) {
    char header[320];
    std::snprintf(header, sizeof header, "%s  %10s %9s  %8s %10s  %6s %7s %6s  %9s %4s\n",
                  "pack  levels  sides   blocks   avg   ice bonsai direction stop fire", "random-win", "max", "dead-end",
                  "lost/first", "sol.", "max", "capped", "states", "part");
    std::string text = header;
    PackSums all;
    // levelsPerPack must be above 0, or `start` would never advance. With 120 rows and packs of 50
    // the packs cover indexes 0..49, 50..99 and 100..119, the last one being shorter.
    for (std::size_t start = 0; start < rows.size(); start += levelsPerPack) {
        PackSums pack;
        for (std::size_t i = start; i < std::min(rows.size(), start + levelsPerPack); ++i) {
            pack.Add(rows[i]);
            // The total is summed from the rows and not from the packs, because a median over all
            // levels cannot be worked out from the packs' medians.
            all.Add(rows[i]);
        }
        text += pack.Line(std::to_string(start / levelsPerPack + 1).c_str());
    }
    text += all.Line("all");
    text += "ice = levels where a numbered path crosses ice; random-win = chance that random legal play wins\n"
            "(exact where the whole game was explored), the pack's average and its highest; dead-end = share of\n"
            "the legal first moves after which the level cannot be won, lost/first = how many of how many legal\n"
            "first moves that is (pack averages); sol. = distinct solutions, the pack's median and highest (>=\n"
            "where the count stopped at its cap), capped = levels whose count stopped there; states = most\n"
            "positions of a level; part = levels graded only in part (state budget)\n";
    return text;
}

// The index counts from 0 and is shown from 1, so index 0 is level 1 of pack 1. A level without a
// grade shows "-" as its chance. The pack comes from kLevelsPerPack, not from the size passed to
// Table.
std::string LevelStats::LevelLine(int index, const Row& r) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%5d %4d  %2dx%-2d %6d  %9s  %3d/%-3d  %9s  %s\n", index + 1, index / kLevelsPerPack + 1,
                  r.rows, r.columns, r.blocks, r.graded ? Percent(Chance(r)).c_str() : "-",
                  r.grade.DeadEndMovesAtStart(), r.grade.movesAtStart,
                  Solutions(r.grade.distinctSolutions, r.grade.distinctCapped).c_str(), MechanicNames(r.mechanics).c_str());
    return buffer;
}

// The spacing follows the field widths in LevelLine, so change the two together.
std::string LevelStats::LevelHeader() {
    return "level pack   size blocks  random-win  dead-end  solutions  mechanics\n";
}

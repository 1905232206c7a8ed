#include "app/levels/LevelStats.h"

#include <algorithm>
#include <cstdio>

namespace {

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
        const int block = cell == CompactBoard::kNoCell ? -1 : board.BlockAt(cell);
        if (block < 0 || !board.Trace(block, step.dir)) return 0;
        const auto& path = board.LastPath();
        for (std::size_t i = 0; i < path.size() && IsNumberedBlock(board.TypeTile(cell)); ++i) {
            if (board.TypeTile(path[i]) == TileType::tile_ice) return LevelStats::kIceCrossing;
        }
        board.Play(block, step.dir);
    }
    return 0;
}

struct PackSums {
    int levels = 0, graded = 0, minSide = 99, maxSide = 0, minBlocks = 999, maxBlocks = 0, blocks = 0;
    int mechanic[5] = {};
    double chance = 0, maxChance = 0;
    std::uint64_t states = 0, maxStates = 0;
    int incomplete = 0;

    void Add(const LevelStats::Row& r) {
        ++levels;
        minSide = std::min({minSide, r.rows, r.columns});
        maxSide = std::max({maxSide, r.rows, r.columns});
        minBlocks = std::min(minBlocks, r.blocks);
        maxBlocks = std::max(maxBlocks, r.blocks);
        blocks += r.blocks;
        for (int m = 0; m < 5; ++m) mechanic[m] += (r.mechanics >> m) & 1u;
        if (!r.graded) return;
        ++graded;
        const double c = r.grade.complete ? r.grade.randomSuccessExact : r.grade.randomSuccess;
        chance += c;
        maxChance = std::max(maxChance, c);
        states += r.grade.statesExplored;
        maxStates = std::max(maxStates, r.grade.statesExplored);
        incomplete += !r.grade.complete;
    }

    std::string Line(const char* label) const {
        char buffer[256];
        const int g = std::max(graded, 1);
        std::snprintf(buffer, sizeof buffer,
                      "%-5s %6d  %2d..%-2d  %3d..%-3d %5.1f  %4d %6d %9d %4d %4d   %8.4f %8.4f  %9.0f %9llu %5d\n",
                      label, levels, minSide, maxSide, minBlocks, maxBlocks, static_cast<double>(blocks) / std::max(levels, 1),
                      mechanic[0], mechanic[1], mechanic[2], mechanic[3], mechanic[4], chance / g, maxChance,
                      static_cast<double>(states) / g, static_cast<unsigned long long>(maxStates), incomplete);
        return buffer;
    }
};

}  // namespace

unsigned LevelStats::Mechanics(const Level& level) {
    unsigned found = CrossingInSolution(level);
    for (const ItemIfo& item : level.listItem) {
        if (item.id > 0 && item.id < kTileTypeCount) found |= KindMechanics(static_cast<TileType>(item.id));
    }
    return found;
}

std::string LevelStats::MechanicNames(unsigned mechanics) {
    static const char* const names[] = {"ice-crossing", "bonsai", "direction", "stop", "fire"};
    std::string text;
    for (int m = 0; m < 5; ++m) {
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
    if (auto board = CompactBoard::FromLevel(level)) {
        row.blocks = board.Value().BlockCount();
        row.graded = true;
        row.grade = Solver(board.Value()).GradeLevel(options);
    }
    return row;
}

std::string LevelStats::Table(const std::vector<Row>& rows, int levelsPerPack) {
    std::string text =
        "pack  levels  sides   blocks   avg   ice bonsai direction stop fire   random-win      max  "
        "states-avg       max  part\n";
    PackSums all;
    for (std::size_t start = 0; start < rows.size(); start += levelsPerPack) {
        PackSums pack;
        for (std::size_t i = start; i < std::min(rows.size(), start + levelsPerPack); ++i) {
            pack.Add(rows[i]);
            all.Add(rows[i]);
        }
        text += pack.Line(std::to_string(start / levelsPerPack + 1).c_str());
    }
    text += all.Line("all");
    text += "ice = levels where a numbered path crosses ice; random-win = chance that random legal play wins\n"
            "(exact where the whole game was explored); part = levels graded only in part (state budget)\n";
    return text;
}

/*
 * Turns a level into a fixed-array board and plays swipes on it, keeping a hash key in step with
 * the position. FromLevel numbers the cells and blocks and computes the key once; after that
 * SetTypeTile and SetActived adjust it by XOR, so equal positions have equal keys whatever the
 * order of moves. Play traces a swipe first and changes the board only if the trace succeeds.
 */
#include "solver/CompactBoard.h"

#include <string>

#include "rules/MoveKinds.h"
#include "rules/PathTrace.h"

namespace {

// One random key for each cell and kind, and one for each played block. A position's key is the
// XOR of those that apply, so toggling the same entry twice removes it.
struct ZobristTable {
    std::array<std::array<CompactBoard::Key, kTileTypeCount>, CompactBoard::kMaxCells> cell;
    std::array<CompactBoard::Key, CompactBoard::kMaxBlocks> played;

    ZobristTable() {
        std::uint64_t seed = 0x6a09e667f3bcc909ull;  // fixed, so keys are the same every run
        auto next = [&seed] {
            std::uint64_t z = (seed += 0x9e3779b97f4a7c15ull);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            return z ^ (z >> 31);
        };
        for (auto& kinds : cell) {
            for (auto& k : kinds) k = {next(), next()};
        }
        for (auto& k : played) k = {next(), next()};
    }
};

const ZobristTable& Zobrist() {
    static const ZobristTable table;
    return table;
}

void Toggle(CompactBoard::Key& key, const CompactBoard::Key& z) {
    key.a ^= z.a;
    key.b ^= z.b;
}

}  // namespace

Result<CompactBoard> CompactBoard::FromLevel(const Level& level) {
    if (level.row < 1 || level.column < 1 || level.row > kMaxSide || level.column > kMaxSide) {
        return Result<CompactBoard>::Fail("the board is " + std::to_string(level.row) + " x " +
                                          std::to_string(level.column) + "; the solver takes up to " +
                                          std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide));
    }
    CompactBoard b;
    b.rows_ = level.row;
    b.columns_ = level.column;
    b.blockOfCell_.fill(-1);
    // Neighbours are worked out once; steps off the edge store kNoCell. On a board 5 columns wide
    // with 3 rows, cell 7 gets 2, 6, 8 and 12.
    for (int c = 0; c < b.rows_ * b.columns_; ++c) {
        const Index at = b.IndexOf(c);
        for (Direction d : kDirections) {
            b.neighbour_[c][static_cast<int>(d)] =
                static_cast<std::int16_t>(b.CellAt(at.row + RowStep(d), at.column + ColumnStep(d)));
        }
    }
    // Like the board builder: entries with id 0 or outside the board are skipped, a later entry
    // for the same cell wins, and every block entry joins the win test's list.
    for (const ItemIfo& item : level.listItem) {
        const CellRef c = b.CellAt(item.index.row, item.index.column);
        if (item.id == 0 || c == kNoCell) continue;
        b.normal_[c] = true;
        b.state_.kinds[c] = static_cast<std::uint8_t>(BoardKind(item.id));
        // A second block entry on the same cell changes its kind above but gets no new number, so
        // each cell has at most one played bit.
        if (!IsBlock(static_cast<TileType>(item.id)) || b.blockOfCell_[c] >= 0) continue;
        if (b.blockCount_ == kMaxBlocks) {
            return Result<CompactBoard>::Fail("more than " + std::to_string(kMaxBlocks) + " blocks");
        }
        b.blockOfCell_[c] = static_cast<std::int8_t>(b.blockCount_);
        b.blockCell_[b.blockCount_++] = static_cast<std::int16_t>(c);
    }
    // Shifting a 64-bit value by 64 is undefined, so 64 blocks are handled apart. Three blocks
    // give 7, the lowest three bits.
    b.allPlayed_ = b.blockCount_ == 64 ? ~0ull : (1ull << b.blockCount_) - 1;
    for (int c = 0; c < b.rows_ * b.columns_; ++c) Toggle(b.state_.key, Zobrist().cell[c][b.state_.kinds[c]]);
    return b;
}

CompactBoard::CellRef CompactBoard::CellAt(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return kNoCell;
    return row * columns_ + column;
}

void CompactBoard::ClearVisited() {
    // Mark 0 means not visited. When the counter wraps, old marks could match new ones, so all are
    // wiped and counting restarts at 1.
    if (++visitMark_ == 0) {
        visited_.fill(0);
        visitMark_ = 1;
    }
}

void CompactBoard::SetTypeTile(CellRef c, TileType t) {
    // The old kind's key must be taken out before kinds changes, or it could no longer be found.
    Toggle(state_.key, Zobrist().cell[c][state_.kinds[c]]);
    state_.kinds[c] = static_cast<std::uint8_t>(t);
    Toggle(state_.key, Zobrist().cell[c][state_.kinds[c]]);
}

void CompactBoard::SetActived(CellRef c, bool actived) {
    const int block = blockOfCell_[c];
    // Setting the current value again must stop here, because the XOR below would flip it back.
    if (block < 0 || IsPlayed(block) == actived) return;
    state_.played ^= 1ull << block;
    Toggle(state_.key, Zobrist().played[block]);
}

bool CompactBoard::Trace(int block, Direction dir) {
    dirMove_ = dir;
    return PathTrace::CheckDirectionMove(*this, static_cast<CellRef>(blockCell_[block]), dirMove_, path_);
}

// Played or overwritten blocks are refused before tracing, so LastPath and LastDirection then
// still describe the earlier trace.
bool CompactBoard::Play(int block, Direction dir) {
    const CellRef cell = blockCell_[block];
    // A cell listed as a block and later overwritten is no block: the player cannot press it.
    if (IsPlayed(block) || !IsBlock(TypeTile(cell)) || !Trace(block, dir)) return false;
    MoveKinds::Apply(*this, cell, path_);
    return true;
}

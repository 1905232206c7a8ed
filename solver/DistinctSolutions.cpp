#include "solver/DistinctSolutions.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "rules/MoveKinds.h"
#include "solver/StateTable.h"

namespace {

using Cells = std::bitset<CompactBoard::kMaxCells>;

// A played move as the next one sees it: which cells it read and which it changed. What may follow
// depends on both, so both go into the memo's key.
struct Footprint {
    int block = -1;
    Cells read, changed;
    CompactBoard::Key mark;  // folds the footprint into the position's key
};

Footprint Measure(const CompactBoard& board, int block) {
    Footprint f;
    f.block = block;
    const auto& path = board.LastPath();
    const TileType kind = board.TypeTile(board.BlockCell(block));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<std::size_t>(path[i]);
        f.read.set(c);
        if (MoveKinds::KindAfterMove(kind, board.TypeTile(path[i]), i + 1 == path.size()) != board.TypeTile(path[i])) {
            f.changed.set(c);
            f.mark.b ^= (c + 1) * 0xc2b2ae3d27d4eb4full;
        }
        f.mark.a = (f.mark.a ^ (c + 1)) * 0x100000001b3ull;
        f.mark.b = (f.mark.b + (c + 1)) * 0x9e3779b97f4a7c15ull;
    }
    // A fire that ends on ice was stopped by the cell beyond, which it read too: had another move
    // not filled that cell yet, the fire would have run onto it and rested there.
    if (kind == TileType::block_fire && path.size() > 0 && board.TypeTile(path[path.size() - 1]) == TileType::tile_ice) {
        const auto stopper = board.GetCellDirection(path[path.size() - 1], board.LastDirection());
        if (board.IsCell(stopper)) f.read.set(static_cast<std::size_t>(stopper));
    }
    f.mark.a ^= static_cast<std::uint64_t>(block + 1) * 0xff51afd7ed558ccdull;
    return f;
}

bool Independent(const Footprint& a, const Footprint& b) {
    return (a.changed & b.read).none() && (b.changed & a.read).none();
}

class Counter {
public:
    Counter(const CompactBoard& board, std::uint64_t cap, std::uint64_t maxStates)
        : board_(board), cap_(cap), maxStates_(maxStates) {}

    std::uint64_t Run(bool& complete) {
        const std::uint64_t n = Visit(Footprint{});
        complete = !gaveUp_;
        return n;
    }

private:
    std::uint64_t Visit(const Footprint& last) {
        if (board_.IsComplete()) return 1;
        CompactBoard::Key key = board_.GetKey();
        key.a ^= last.mark.a;
        key.b ^= last.mark.b;
        if (const std::uint64_t* known = memo_.Find(key)) return *known;
        if (memo_.Size() >= maxStates_) {
            gaveUp_ = true;
            return 0;
        }
        const CompactBoard::State saved = board_.GetState();
        std::uint64_t count = 0;
        for (int b = 0; b < board_.BlockCount() && count < cap_ && !gaveUp_; ++b) {
            if (board_.IsPlayed(b) || !IsBlock(board_.TypeTile(board_.BlockCell(b)))) continue;
            for (Direction d : kDirections) {
                if (!board_.Trace(b, d)) continue;
                const Footprint next = Measure(board_, b);
                // Of two moves that leave each other alone, only the lower block goes first.
                if (b < last.block && Independent(next, last)) continue;
                board_.Play(b, d);
                count = std::min(cap_, count + Visit(next));
                board_.SetState(saved);
            }
        }
        if (!gaveUp_) memo_.Insert(key, count);
        return count;
    }

    CompactBoard board_;
    std::uint64_t cap_, maxStates_;
    bool gaveUp_ = false;
    StateTable<std::uint64_t> memo_;
};

}  // namespace

std::uint64_t DistinctSolutions::Count(const CompactBoard& board, std::uint64_t cap, std::uint64_t maxStates,
                                 bool& complete) {
    return Counter(board, cap, maxStates).Run(complete);
}

/*
 * Walks a traced path cell by cell and compares each tile with what the move would make of it,
 * giving the counts that weigh a move and name its mechanics. Measure and MarkMelted both need the
 * board before the move is applied, with the block on its cell. The melted marks link moves: one
 * fire sets them, and a later Measure turns them into refills.
 */
#include "solver/GenEffect.h"

#include "rules/MoveKinds.h"
#include "rules/PathTrace.h"

GenEffect GenEffect::Measure(const CompactBoard& board, CompactBoard::CellRef block, Direction dir,
                             const CompactBoard::Path& path, const std::vector<bool>& melted) {
    GenEffect e;
    const TileType kind = board.TypeTile(block);
    Direction incoming = dir;
    Index from = board.IndexOf(block);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = path[i];
        const TileType t = board.TypeTile(c);
        const bool last = i + 1 == path.size();
        const Index at = board.IndexOf(c);
        // Where the path repeats a cell or starts on the block's own, there is no step to read a
        // direction from, so the previous one stands.
        if (!(from == at)) incoming = PathTrace::DirectionTwoCell(from, at);
        // An arrow entered along its own direction changes nothing and is not counted: arriving
        // rightwards and leaving downwards is a turn, leaving rightwards is not.
        if (IsDirectionTile(t) && !last && PathTrace::DirectionTwoCell(at, board.IndexOf(path[i + 1])) != incoming) {
            ++e.turns;
        }
        const TileType after = MoveKinds::KindAfterMove(kind, t, last);
        if (t == TileType::tile_ice && after == TileType::tile_ice) ++e.iceCrossed;
        if (t == TileType::tile_ice && after == TileType::none) ++e.melts;
        if (IsFillable(t) && after != t) {
            ++e.fills;
            e.bonsai += t == TileType::block_bonsai;
            e.refills += melted[static_cast<std::size_t>(c)];
        }
        from = at;
    }
    return e;
}

void GenEffect::MarkMelted(const CompactBoard& board, TileType kind, const CompactBoard::Path& path,
                           std::vector<bool>& melted) {
    if (kind != TileType::block_fire) return;
    // The path's last cell is left out, as the fire comes to rest there and does not clear it.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (board.TypeTile(path[i]) == TileType::tile_ice) melted[static_cast<std::size_t>(path[i])] = true;
    }
}

unsigned GenEffect::Mechanics(TileType kind) const {
    unsigned used = 0;
    // Crossing ice counts as a different mechanic for a numbered block than for a stop block, and
    // as none for fire.
    if (IsNumberedBlock(kind) && iceCrossed > 0) used |= kMechIce;
    if (kind == TileType::block_stop && iceCrossed > 0) used |= kMechStop;
    if (turns > 0) used |= kMechDirection;
    if (bonsai > 0) used |= kMechBonsai;
    // Fire counts once a later move fills what it cleared: melting alone needs no thought.
    if (refills > 0) used |= kMechFire;
    return used;
}

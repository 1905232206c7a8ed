/*
 * Mirrors and turns whole levels, and derives text keys by which boards that are images of one
 * another can be matched. A transform number t means a left-right mirror first when t is 4 or
 * more, then t % 4 clockwise quarter turns. Cells, arrow tiles and solution moves all go through
 * that same order, which keeps a transformed solution valid for its board.
 */
#include "solver/GenSymmetry.h"

#include <algorithm>

#include "rules/TileType.h"

namespace {

struct Cell {
    int row;
    int column;
};

Cell MirrorCell(Cell c, int columns) { return {c.row, columns - 1 - c.column}; }
// Clockwise in a rows-high board: the left column becomes the top row.
Cell TurnCell(Cell c, int rows) { return {c.column, rows - 1 - c.row}; }

Direction MirrorDir(Direction d) {
    return d == Direction::left ? Direction::right : d == Direction::right ? Direction::left : d;
}
// Relies on Direction's values running clockwise from 0 to 3; the last one wraps round to the
// first.
Direction TurnDir(Direction d) { return static_cast<Direction>((static_cast<int>(d) + 1) % 4); }

// Arrow ids must be consecutive from block_direction_left and in Direction's order, since the
// offset is used as a Direction. Other tiles look the same from every side and keep their id.
int TransformId(int id, int t) {
    const auto kind = static_cast<TileType>(id);
    if (!IsDirectionTile(kind)) return id;
    const auto dir = static_cast<Direction>(id - static_cast<int>(TileType::block_direction_left));
    return static_cast<int>(TileType::block_direction_left) +
           static_cast<int>(GenSymmetry::TransformDirection(dir, t));
}

// Takes the sizes of the untransformed board. In 2 rows by 3 columns, cell (0, 2) with t = 1 lands
// on (2, 1) of a board with 3 rows and 2 columns.
Index TransformIndex(Index at, int t, int rows, int columns) {
    Cell c{at.row, at.column};
    if (t >= 4) c = MirrorCell(c, columns);
    for (int k = 0; k < t % 4; ++k) {
        c = TurnCell(c, rows);
        // After a quarter turn the old width is the height, which the next turn needs.
        std::swap(rows, columns);
    }
    return Index(c.row, c.column);
}

}  // namespace

Direction GenSymmetry::TransformDirection(Direction dir, int t) {
    if (t >= 4) dir = MirrorDir(dir);
    for (int k = 0; k < t % 4; ++k) dir = TurnDir(dir);
    return dir;
}

Level GenSymmetry::Transform(const Level& level, int t) {
    Level out;
    out.level = level.level;
    const bool swapped = (t % 4) % 2 == 1;
    out.row = swapped ? level.column : level.row;
    out.column = swapped ? level.row : level.column;
    for (const ItemIfo& item : level.listItem) {
        if (item.id == 0) continue;
        out.listItem.push_back({TransformId(item.id, t), TransformIndex(item.index, t, level.row, level.column)});
    }
    // Keep the editor's row-major order so transformed records read like written ones.
    std::sort(out.listItem.begin(), out.listItem.end(), [](const ItemIfo& a, const ItemIfo& b) {
        return a.index.row != b.index.row ? a.index.row < b.index.row : a.index.column < b.index.column;
    });
    // The moves are not sorted like the items, because their order is the solution.
    for (const IndexHelp& step : level.listHelp) {
        out.listHelp.emplace_back(TransformIndex(step.index, t, level.row, level.column),
                                  TransformDirection(step.dir, t));
    }
    return out;
}

// The size prefix tells a 2x3 board from a 3x2 one with the same cell string. Moves are left out,
// so levels that differ only in their stored solution share a key.
std::string GenSymmetry::BoardKey(const Level& level) {
    std::string key = std::to_string(level.row) + "x" + std::to_string(level.column) + ":";
    std::string cells(static_cast<std::size_t>(level.row * level.column), '.');
    for (const ItemIfo& item : level.listItem) {
        if (item.id == 0) continue;
        const int at = item.index.row * level.column + item.index.column;
        // An item whose position falls outside the string is ignored rather than written out of
        // bounds.
        if (at < 0 || at >= static_cast<int>(cells.size())) continue;
        cells[static_cast<std::size_t>(at)] = static_cast<char>('A' + static_cast<int>(BoardKind(item.id)));
    }
    return key + cells;
}

// Taking the smallest key over the transforms gives a board and its mirrored or turned images one
// common key, whichever of them is passed in.
std::string GenSymmetry::CanonicalKey(const Level& level) {
    std::string best;
    for (int t = 0; t < kCount; ++t) {
        std::string key = BoardKey(Transform(level, t));
        if (t == 0 || key < best) best = std::move(key);
    }
    return best;
}

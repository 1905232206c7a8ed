#pragma once
#include <array>
#include <cstdint>

#include "rules/Level.h"
#include "rules/Result.h"
#include "rules/TraceGrid.h"

// A level's board in small fixed arrays, for the solver: the same trace template and kind changes
// as the game-play controller (PathTrace, MoveKinds), no allocation once built. Cells are numbered
// row * columns + column. Everything a move changes sits in State, so a search saves and restores a
// position by copying one small value.
class CompactBoard {
public:
    static constexpr int kMaxSide = 16;
    static constexpr int kMaxCells = kMaxSide * kMaxSide;
    static constexpr int kMaxBlocks = 64;
    // A trace first-visits each cell at most once and between first visits runs straight.
    static constexpr int kMaxPath = kMaxCells * kMaxSide + kMaxSide;

    using CellRef = int;
    static constexpr CellRef kNoCell = -1;

    // 128 bits of Zobrist hash over the cells' kinds and the played blocks.
    struct Key {
        std::uint64_t a = 0, b = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct State {
        std::array<std::uint8_t, kMaxCells> kinds{};  // TileType of every cell
        std::uint64_t played = 0;                     // bit i: block i has been played
        Key key;
    };

    // The path of the last trace.
    class Path {
    public:
        void clear() { size_ = 0; }
        void push_back(CellRef c) { cells_[size_++] = static_cast<std::int16_t>(c); }
        std::size_t size() const { return static_cast<std::size_t>(size_); }
        CellRef operator[](std::size_t i) const { return cells_[i]; }

    private:
        std::array<std::int16_t, kMaxPath> cells_;
        int size_ = 0;
    };

    // Fails for boards beyond kMaxSide or with more than kMaxBlocks blocks.
    static Result<CompactBoard> FromLevel(const Level& level);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    CellRef CellAt(int row, int column) const;
    Index IndexOf(CellRef c) const { return Index(c / columns_, c % columns_); }

    // Blocks in the order of the level's listItem, as the controller lists them for the win test.
    int BlockCount() const { return blockCount_; }
    CellRef BlockCell(int block) const { return blockCell_[block]; }
    int BlockAt(CellRef c) const { return blockOfCell_[c]; }
    bool IsPlayed(int block) const { return (state_.played >> block) & 1u; }
    bool IsComplete() const { return state_.played == allPlayed_; }

    // Traces a swipe of the block; the path is left in LastPath(), the travel direction in LastDirection().
    bool Trace(int block, Direction dir);
    // Traces and, when legal and the block is unplayed, applies the move. False changes nothing.
    bool Play(int block, Direction dir);
    const Path& LastPath() const { return path_; }
    Direction LastDirection() const { return dirMove_; }

    const State& GetState() const { return state_; }
    void SetState(const State& s) { state_ = s; }
    const Key& GetKey() const { return state_.key; }

    // The trace and move grid interface (TraceGrid, MoveGrid).
    CellRef GetCellDirection(CellRef c, Direction d) const { return neighbour_[c][static_cast<int>(d)]; }
    bool IsCell(CellRef c) const { return c >= 0; }
    GridType TypeCell(CellRef c) const { return normal_[c] ? GridType::normal : GridType::none; }
    TileType TypeTile(CellRef c) const { return static_cast<TileType>(state_.kinds[c]); }
    bool Visited(CellRef c) const { return visited_[c] == visitMark_; }
    void SetVisited(CellRef c, bool v) { visited_[c] = v ? visitMark_ : 0; }
    void ClearVisited();
    void SetTypeTile(CellRef c, TileType t);
    void SetActived(CellRef c, bool actived);

private:
    int rows_ = 0, columns_ = 0, blockCount_ = 0;
    std::uint64_t allPlayed_ = 0;
    std::array<std::array<std::int16_t, 4>, kMaxCells> neighbour_{};
    std::array<bool, kMaxCells> normal_{};
    std::array<std::int8_t, kMaxCells> blockOfCell_{};
    std::array<std::int16_t, kMaxBlocks> blockCell_{};
    State state_;
    // Marks carry the number of the trace that set them, so clearing them all is one increment.
    std::array<std::uint32_t, kMaxCells> visited_{};
    std::uint32_t visitMark_ = 1;
    Direction dirMove_ = Direction::left;
    Path path_;
};

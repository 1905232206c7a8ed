#pragma once

enum class TileType : int {
    none = 0,
    block_one = 1,
    block_two = 2,
    block_three = 3,
    block_four = 4,
    block_five = 5,
    block_stop = 6,
    block_fire = 7,
    block_bonsai = 8,
    block_direction_left = 9,
    block_direction_top = 10,
    block_direction_right = 11,
    block_direction_bottom = 12,
    grid = 13,
    tile_ice = 14,
    tile_bonsai = 15,
    tile_fire = 16,
    tile_stop = 17,
};

inline constexpr int kTileTypeCount = 18;

// The kinds a player can press.
constexpr bool IsBlock(TileType t) {
    return t >= TileType::block_one && t <= TileType::block_fire;
}

constexpr bool IsNumberedBlock(TileType t) {
    return t >= TileType::block_one && t <= TileType::block_five;
}

constexpr bool IsDirectionTile(TileType t) {
    return t >= TileType::block_direction_left && t <= TileType::block_direction_bottom;
}

// Cells a piece can still take.
constexpr bool IsFillable(TileType t) { return t == TileType::none || t == TileType::block_bonsai; }

// The kind a board cell starts with for a record's id: plain floor becomes none.
constexpr TileType BoardKind(int id) {
    return id == static_cast<int>(TileType::grid) ? TileType::none : static_cast<TileType>(id);
}

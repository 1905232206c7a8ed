#pragma once

enum class Direction : int { left = 0, top = 1, right = 2, bottom = 3 };

inline constexpr Direction kDirections[] = {Direction::left, Direction::top, Direction::right,
                                            Direction::bottom};

constexpr Direction Opposite(Direction dir) {
    return static_cast<Direction>((static_cast<int>(dir) + 2) % 4);
}

// Row 0 is the top, so `top` is row - 1.
constexpr int RowStep(Direction dir) {
    return dir == Direction::top ? -1 : dir == Direction::bottom ? 1 : 0;
}

constexpr int ColumnStep(Direction dir) {
    return dir == Direction::left ? -1 : dir == Direction::right ? 1 : 0;
}

// The four-letter words of scripts and tools.
const char* DirectionName(Direction dir);
bool ParseDirection(const char* text, Direction& dir);

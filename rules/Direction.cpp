/*
 * Turns a direction into its word and back through one table, whose order must match the enum's
 * values.
 */
#include "rules/Direction.h"

#include <cstring>

const char* DirectionName(Direction dir) {
    static const char* const names[] = {"left", "top", "right", "bottom"};
    return names[static_cast<int>(dir) & 3];
}

bool ParseDirection(const char* text, Direction& dir) {
    for (Direction d : kDirections) {
        if (std::strcmp(text, DirectionName(d)) == 0) {
            dir = d;
            return true;
        }
    }
    // `dir` keeps its old value when no word matches.
    return false;
}

#pragma once
// The turn table shared by the hint marker and the direction arrow, whose pictures point right
// when unturned.
#include <optional>

#include "rules/Direction.h"

namespace engine {
class Node;
}

class DirectionMarker {
public:
    DirectionMarker() = delete;

    // Degrees about the axis facing the viewer; none for a value outside the four directions.
    static std::optional<float> AngleOf(Direction dir);
    // Sets the node's local rotation; a value outside the four directions leaves it as it is.
    static void Turn(engine::Node& marker, Direction dir);
};

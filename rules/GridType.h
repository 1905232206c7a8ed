#pragma once

// Whether a cell of the rectangle belongs to the board; every path ends before a hole.
enum class GridType : int { none = 0, normal = 1 };

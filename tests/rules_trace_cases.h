/*
 * A table of single moves with the results a board's trace must give, from which a test can loop
 * over the cases and compare each field. Boards are drawn one character a cell, rows from top to
 * bottom, with the letters listed in rules_board_map.h. The unnamed namespace gives each source
 * file that includes this header its own copy.
 */
#pragma once
// The trace cases every board that implements the trace interface must agree on.
#include <string>
#include <vector>

#include "rules/Direction.h"
#include "rules/Index.h"

namespace {

using Cells = std::vector<Index>;
using Map = std::vector<std::string>;

// For an illegal move, path holds the cells entered before the trace gave up and after stays
// empty. dirAfter is the direction at the end, which differs from swipe once a tile has turned the
// piece.
struct TraceCase {
    const char* name;
    Map board;
    Index block;
    Direction swipe;
    bool legal;
    Cells path;
    Direction dirAfter;
    Map after;  // kinds once the legal move is applied
};

// Here B means bottom; inside the drawn maps the letter B is a bonsai.
const Direction L = Direction::left, T = Direction::top, R = Direction::right, B = Direction::bottom;

// In turns_down_at_tile block 2 fills (0,1), is turned down by the tile at (0,2), which does not
// count, and fills (1,2) as its second. A path may enter a tile twice, as in
// ring_passed_straight_head_on.
const TraceCase kCases[] = {
    // The worked examples.
    {"two_fills_two", {"2.."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2II"}},
    {"ice_does_not_count", {"2I.."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {0, 3}}, R, {"2III"}},
    {"three_short_of_cells", {"3.."}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"turns_down_at_tile", {"2.v", "##."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {1, 2}}, B, {"2Iv", "##I"}},
    {"head_on_tile_blocks", {"1<"}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"resting_stop_ends", {"2.s"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"stop_over_ice", {".", "I", "I", "S"}, {3, 0}, T, true, {{2, 0}, {1, 0}, {0, 0}}, T, {"s", "I", "I", "S"}},
    {"stop_onto_bonsai", {"BS"}, {0, 1}, L, false, {}, L, {}},
    {"fire_over_ice_to_block", {"2IIF"}, {0, 3}, L, true, {{0, 2}, {0, 1}}, L, {"2f.F"}},
    {"fire_onto_empty", {"F", "."}, {0, 0}, B, true, {{1, 0}}, B, {"F", "f"}},
    {"fire_onto_direction_tile", {"Fv"}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"fire_over_ice_into_tile", {"FI>"}, {0, 0}, R, true, {{0, 1}}, R, {"Ff>"}},
    // Edges.
    {"numbered_at_edge", {"2.."}, {0, 0}, L, false, {}, L, {}},
    {"stop_at_edge", {"S."}, {0, 0}, T, false, {}, T, {}},
    {"fire_at_edge", {"FI"}, {0, 0}, B, false, {}, B, {}},
    {"stops_at_nth_cell", {"2..."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2II."}},
    {"bonsai_counts", {"2B."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2bI"}},
    {"fire_onto_bonsai", {"FB"}, {0, 0}, R, false, {}, R, {}},
    {"fire_stops_before_bonsai", {"FIB"}, {0, 0}, R, true, {{0, 1}}, R, {"FfB"}},
    {"fire_over_ice_to_edge", {"FII"}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"F.f"}},
    {"hole_ends_path", {"2.#."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"block_ends_path", {"2.1."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"ring_passed_straight_head_on",
     {"#.#", "1v#", "#>v", "#^<"}, {1, 0}, R, true,
     {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}, T,
     {"#I#", "1v#", "#>v", "#^<"}},
    {"ring_back_to_block", {".>v", "2^<"}, {1, 0}, R, false, {{1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}, L, {}},
    {"stop_turns_and_rests", {"SIv", "##."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {1, 2}}, B, {"SIv", "##s"}},
    {"stop_head_on_tile", {"S<."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"stop_onto_resting_fire", {"SIf"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"numbered_over_ice_to_filled_bonsai", {"1Ib"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
};

}  // namespace

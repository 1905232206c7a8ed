/*
 * Builds the palette as a fixed table in which position and id agree, from 0 to 14, so a new kind
 * goes at the end with the next id.
 */
#include "editor/BlockInfo.h"

// Returns a new vector by value, which the caller may change without affecting later calls.
std::vector<BlockInfo> BlockInfo::DefaultPalette() {
    return {
        {"no cell", 0, kPlainCell},
        {"block 1", 1, "tile_block_one"},
        {"block 2", 2, "tile_block_two"},
        {"block 3", 3, "tile_block_three"},
        {"block 4", 4, "tile_block_four"},
        {"block 5", 5, "tile_block_five"},
        {"stop", 6, "tile_block_stop"},
        {"fire", 7, "tile_block_fire"},
        {"bonsai", 8, "tile_block_bonsai"},
        {"turn left", 9, "tile_block_direction_left"},
        {"turn up", 10, "tile_block_direction_top"},
        {"turn right", 11, "tile_block_direction_right"},
        {"turn down", 12, "tile_block_direction_bottom"},
        // Plain floor has no tile picture in the game; the editor shows the floor itself.
        {"floor", 13, "grid_floor"},
        {"ice", 14, "tile_ice"},
    };
}

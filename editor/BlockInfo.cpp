#include "editor/BlockInfo.h"

std::vector<BlockInfo> BlockInfo::DefaultPalette() {
    return {
        {"none", 0, kPlainCell},
        {"block_one", 1, "tile_block_one"},
        {"block_two", 2, "tile_block_two"},
        {"block_three", 3, "tile_block_three"},
        {"block_four", 4, "tile_block_four"},
        {"block_five", 5, "tile_block_five"},
        {"block_stop", 6, "tile_block_stop"},
        {"block_fire", 7, "tile_block_fire"},
        {"block_bonsai", 8, "tile_block_bonsai"},
        {"block_direction_left", 9, "tile_block_direction_left"},
        {"block_direction_top", 10, "tile_block_direction_top"},
        {"block_direction_right", 11, "tile_block_direction_right"},
        {"block_direction_bottom", 12, "tile_block_direction_bottom"},
        // Plain floor has no tile picture in the game; the editor shows the floor itself.
        {"grid", 13, "grid_floor"},
        {"tile_ice", 14, "tile_ice"},
    };
}

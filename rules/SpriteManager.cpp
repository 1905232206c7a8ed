/*
 * Maps tile ids and activated-block indexes to picture names. The constructor fills both tables,
 * and the lookups check their bounds and answer with one shared name when there is no picture.
 */
#include "rules/SpriteManager.h"

#include "rules/TileType.h"

namespace {
// Lookups return references, so this answer must outlive the call.
const std::string kNone;
}

// Position is the key: entry i belongs to id i + 1. The thirteenth entry holds the place of id 13,
// which keeps tile_ice at 14.
SpriteManager::SpriteManager()
    : spriteTile{"tile_block_one",
                 "tile_block_two",
                 "tile_block_three",
                 "tile_block_four",
                 "tile_block_five",
                 "tile_block_stop",
                 "tile_block_fire",
                 "tile_block_bonsai",
                 "tile_block_direction_left",
                 "tile_block_direction_top",
                 "tile_block_direction_right",
                 "tile_block_direction_bottom",
                 "",
                 "tile_ice",
                 "tile_bonsai",
                 "tile_fire",
                 "tile_stop"},
      spriteTileActived{"tile_actived_block_one",  "tile_actived_block_two",  "tile_actived_block_three",
                        "tile_actived_block_four", "tile_actived_block_five", "tile_actived_block_stop",
                        "tile_actived_block_fire"} {}

const std::string& SpriteManager::GetSpriteTile(int id) const {
    // The upper bound is inclusive because ids start at 1: with 17 entries, id 17 reads slot 16.
    if (id <= 0 || id == static_cast<int>(TileType::grid) || id > static_cast<int>(spriteTile.size())) return kNone;
    return spriteTile[id - 1];
}

const std::string& SpriteManager::GetSpriteTileActived(int index) const {
    if (index < 0 || index >= static_cast<int>(spriteTileActived.size())) return kNone;
    return spriteTileActived[index];
}

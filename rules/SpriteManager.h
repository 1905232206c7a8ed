#pragma once
// The picture table: picture names by tile id and by activated-block index. An empty name draws
// nothing.
#include <string>
#include <vector>

class SpriteManager {
public:
    std::string spriteGrid = "grid_floor";
    std::vector<std::string> spriteTile;         // id - 1; plain floor (13) has none
    std::vector<std::string> spriteTileActived;  // by TileActivedType

    SpriteManager();

    // None for 0, 13 and ids outside the table.
    const std::string& GetSpriteTile(int id) const;
    const std::string& GetSpriteTileActived(int index) const;
};

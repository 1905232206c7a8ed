#pragma once
// One editor cell: the tile id painted on it (0 for empty), its place, its picture and whether a
// solution-step row names it. Its hit box is one world unit, on the layer the map tool gives it.
// As on the game's board, a cell that belongs to the level shows the floor under its tile.
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

class Grid : public engine::Node {
public:
    int id = 0;
    int row = 0;
    int column = 0;
    engine::Sprite* render = nullptr;
    bool isHelp = false;
    engine::Sprite* floor = nullptr;
    static constexpr const char* kFloor = "grid_floor";

    Grid();
    void SetId(int newId);
    void SetPosition(int r, int c);
    void SetRender(const std::string& sprite);
    // Empty again, showing sprite.
    void SetDefault(const std::string& sprite);
};

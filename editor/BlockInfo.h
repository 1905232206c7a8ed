#pragma once
// One palette definition: a label for the author (short: the palette shows it under the id), the
// tile id it paints and its picture.
#include <string>
#include <vector>

struct BlockInfo {
    std::string name;
    int id = 0;
    std::string sprite;

    // The editor's palette: entry n paints id n, for the blank (0) and every kind a record places
    // (1 to 13, and 14 for a cell that starts filled with ice), with the game's pictures. 0 leaves
    // the cell out of the record (a hole in the board), 13 is floor to fill.
    static std::vector<BlockInfo> DefaultPalette();
    // The plain cell picture: what an empty cell shows, and what the eraser paints.
    static constexpr const char* kPlainCell = "cell_bg";
};

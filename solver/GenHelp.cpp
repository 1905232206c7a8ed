/*
 * Holds the help texts as a fixed table keyed by level index and copies them, in table order, into
 * the game's help data.
 */
#include "solver/GenHelp.h"

#include "rules/DataScriptTable.h"

namespace {

struct Line {
    int level;
    const char* text;
};

constexpr int kPack = kLevelsPerPack;

// Keys count levels from 0 and follow the pack length: at 48 levels a pack, 1 * kPack + 1 is 49.
// They stay distinct and ascending only while a pack has more than 3 levels. Each pack's text must
// match the mechanic its curve in GenPlan introduces.
constexpr Line kLines[] = {
    {0, "Swipe a block: its number is how many cells it fills."},
    {1, "Play every block to clear the level."},
    {3, "Undo a move for one coin, or restart for free."},
    {1 * kPack, "Ice is no wall: a block slides over it to reach the empty cells beyond."},
    {1 * kPack + 1, "Lay the ice first, then cross it."},
    {2 * kPack, "A bonsai counts as a cell to fill, but once it grows, nothing gets past it."},
    {3 * kPack, "Arrows turn whatever slides into them. Head-on, they block the way."},
    {4 * kPack, "A stop block slides over ice and rests on the first empty cell."},
    {4 * kPack + 1, "A stop block needs ice to travel far: lay its road first."},
    {5 * kPack, "Fire runs straight over ice and melts it. Fill the cells it clears!"},
    {5 * kPack + 1, "Fire stops on the first empty cell, or on the last ice before a wall."},
    {6 * kPack, "Everything you have learned, all on one board. Take your time!"},
    {7 * kPack, "The last pack, the most blocks to play. Good luck!"},
};

}  // namespace

DataHelpGame GenHelp::Texts() {
    DataHelpGame help;
    for (const Line& line : kLines) help.levelHelp.push_back({line.level, line.text});
    return help;
}

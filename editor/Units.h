#pragma once
// The selection shared by the palette, the mode buttons and the map tool. Pictures are named as
// in Resources/Sprites; an empty name is no picture.
#include <string>

struct Units {
    static int ID_ItemSelect;
    static std::string Sprite_ItemSelect;  // the selected palette picture, or the plain cell while erasing
    static bool RemoveItem;                // eraser mode
    static bool Help;                      // step-recording mode

    // Back to the start values, as a newly opened editor screen has them.
    static void Reset();
};

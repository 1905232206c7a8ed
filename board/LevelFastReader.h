#pragma once
#include <string>
#include <vector>

#include "board/Level.h"

// A streaming reader for level records that are well formed, with no document tree in between.
// It gives up (returns false) at the first thing it does not expect, even something harmless such
// as an unknown key; callers then read the text again with LevelJson, which accepts exactly what
// this reader accepts and more, and names the fault if there is one.
class LevelFastReader {
public:
    static bool ReadLevel(const std::string& text, Level& out);
    // {"levels": [record, ...]}
    static bool ReadPacked(const std::string& text, std::vector<Level>& out);
};

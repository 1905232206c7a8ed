#pragma once
#include <string>
#include <vector>

#include "rules/Level.h"
#include "rules/Result.h"

// Reads level records as the parser streams them, with no document tree in between (the whole
// level list loads in one pass). Keys it does not know are skipped; a key given twice counts with
// its last value. A fault is reported as "name: where: what", where being the field's path
// (listItem[3].index.row); a text that is not JSON at all wins over any fault of its fields.
class LevelReader {
public:
    static Result<Level> ReadLevel(const std::string& text, const std::string& name);
    // {"levels": [record, ...]}
    static Result<std::vector<Level>> ReadPacked(const std::string& text, const std::string& name);
};

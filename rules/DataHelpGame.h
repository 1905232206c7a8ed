#pragma once
#include <vector>

#include "rules/InfoHelp.h"

struct DataHelpGame {
    std::vector<InfoHelp> levelHelp;  // each level index at most once

    void saveData() {}
};

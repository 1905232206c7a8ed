#pragma once
#include <string>

// The help text shown on the game-play screen of the 0-based level index `level`.
struct InfoHelp {
    int level = 0;
    std::string textHelp;

    friend bool operator==(const InfoHelp&, const InfoHelp&) = default;
};

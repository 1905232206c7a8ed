#pragma once
#include "rules/DataHelpGame.h"

// The help texts shown above the board: the first level of each pack says what is new in it, and a
// few early levels add a word on the rules.
class GenHelp {
public:
    static DataHelpGame Texts();
};

#pragma once
// One square of a level thumbnail's miniature board. The square is its own image.
#include "engine/Image.h"

class CellColor : public engine::Image {
public:
    engine::Image* img = this;

    CellColor();
    void SetColor(engine::Color color);
};

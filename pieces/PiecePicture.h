#pragma once
#include <string>

#include "engine/Sprite.h"

// A piece's picture, painted at the board's 128 pixels per cell.
inline engine::Sprite* MakePiecePicture(engine::Node& piece, const char* name, const std::string& picture) {
    auto* sprite = piece.CreateChild<engine::Sprite>(name, picture);
    sprite->SetPixelsPerUnit(128);
    return sprite;
}

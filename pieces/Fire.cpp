#include "pieces/Fire.h"

#include "pieces/PiecePicture.h"

Fire::Fire() {
    SetName("Fire");
    spriteRender = MakePiecePicture(*this, "spriteRender", "fire_piece");
}

#include "engine/Sprite.h"

namespace engine {

// A picture shown or dropped adds or drops the sprite's item.
void Sprite::SetPicture(std::string name) {
    const bool shows = fields.picture.empty() != name.empty();
    SetLook(fields.picture, std::move(name), shows);
}
void Sprite::SetColor(Color c) { SetLook(fields.color, c); }
void Sprite::SetSortingOrder(int order) { SetLook(fields.sortingOrder, order, true); }
void Sprite::SetFlipX(bool flip) { SetLook(fields.flipX, flip); }
void Sprite::SetFlipY(bool flip) { SetLook(fields.flipY, flip); }
void Sprite::SetPixelsPerUnit(float ppu) { SetLook(fields.pixelsPerUnit, ppu); }
void Sprite::SetSize(Vec2 s) { SetLook(fields.size, s); }

}  // namespace engine

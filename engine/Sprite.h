#pragma once
// A picture in the world. Its size is the picture's native size divided by pixelsPerUnit unless size
// is set; it is centred on the node, scaled and rotated with it. Higher sortingOrder draws on top;
// equal orders draw in tree order. A Sprite under a Canvas is not drawn (use Image there).
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
    struct Fields {
        std::string picture;
        Color color;
        int sortingOrder = 0;
        bool flipX = false, flipY = false;
        float pixelsPerUnit = 100;
        Vec2 size;
    } fields;

public:
    // Read as members, set through the setters (which tell the draw list).
    const std::string& picture = fields.picture;  // empty draws nothing
    const Color& color = fields.color;
    const int& sortingOrder = fields.sortingOrder;
    const bool& flipX = fields.flipX;
    const bool& flipY = fields.flipY;
    const float& pixelsPerUnit = fields.pixelsPerUnit;
    const Vec2& size = fields.size;  // world units; zero = native size

    Sprite() : Sprite(std::string()) {}
    explicit Sprite(std::string pictureName) {
        fields.picture = std::move(pictureName);
        MarkKind(NodeKind::Sprite);
    }

    void SetPicture(std::string name);
    void SetColor(Color c);
    void SetAlpha(float a) { SetColor({fields.color.r, fields.color.g, fields.color.b, a}); }
    void SetSortingOrder(int order);
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    void SetPixelsPerUnit(float ppu);
    void SetSize(Vec2 s);
};

}  // namespace engine

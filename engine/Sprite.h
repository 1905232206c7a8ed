#pragma once
// A picture in the world. Its size is the picture's native size divided by pixelsPerUnit unless size
// is set; it is centred on the node, scaled and rotated with it. Higher sortingOrder draws on top;
// equal orders draw in tree order. A Sprite under a Canvas is not drawn (use Image there).
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    std::string picture;  // empty draws nothing
    Color color;
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    float pixelsPerUnit = 100;
    Vec2 size;  // world units; zero = native size

    Sprite() : Sprite(std::string()) {}
    explicit Sprite(std::string pictureName) : picture(std::move(pictureName)) { MarkKind(NodeKind::Sprite); }
};

}  // namespace engine

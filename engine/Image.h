#pragma once
// A picture on the canvas, stretched over its rectangle and tinted. No picture draws a solid
// rectangle in the tint. fillAmount < 1 shows only that part, from the left (Horizontal) or the
// bottom (Vertical).
#include <string>

#include "engine/RectNode.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical };

class Image : public RectNode {
public:
    std::string picture;
    Color color;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    Image() : Image(std::string()) {}
    explicit Image(std::string pictureName) : picture(std::move(pictureName)) {
        raycastTarget = true;
        MarkKind(NodeKind::Image);
    }
    // Sets sizeDelta to the picture's size in pixels (one layout unit per pixel); false if unknown.
    bool SetNativeSize();
};

}  // namespace engine

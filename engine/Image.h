#pragma once
// A picture on the canvas, stretched over its rectangle and tinted. No picture draws a solid
// rectangle in the tint. fillAmount < 1 shows only that part, from the left (Horizontal) or the
// bottom (Vertical).
#include <string>

#include "engine/RectNode.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical };

class Image : public RectNode {
    struct Fields {
        std::string picture;
        Color color;
        float fillAmount = 1;
        FillMethod fillMethod = FillMethod::Horizontal;
    } imageFields;

public:
    // Read as members, set through the setters (which tell the draw list).
    const std::string& picture = imageFields.picture;
    const Color& color = imageFields.color;
    const float& fillAmount = imageFields.fillAmount;
    const FillMethod& fillMethod = imageFields.fillMethod;

    Image() : Image(std::string()) {}
    explicit Image(std::string pictureName) {
        imageFields.picture = std::move(pictureName);
        raycastTarget = true;
        MarkKind(NodeKind::Image);
    }
    void SetPicture(std::string name);
    void SetColor(Color c);
    void SetAlpha(float a) { SetColor({imageFields.color.r, imageFields.color.g, imageFields.color.b, a}); }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    // Sets sizeDelta to the picture's size in pixels (one layout unit per pixel); false if unknown.
    bool SetNativeSize();
};

}  // namespace engine

/*
 * Sends changes of an image's look through SetLook and can size its rectangle to the picture.
 */
#include "engine/Image.h"

#include "engine/App.h"

namespace engine {

void Image::SetPicture(std::string name) { SetLook(imageFields.picture, std::move(name)); }
void Image::SetColor(Color c) { SetLook(imageFields.color, c); }
void Image::SetFillAmount(float amount) { SetLook(imageFields.fillAmount, amount); }
void Image::SetFillMethod(FillMethod method) { SetLook(imageFields.fillMethod, method); }

bool Image::SetNativeSize() {
    // Measuring goes through the App, so without one the size stays as it is.
    if (!GetApp() || picture.empty()) return false;
    auto size = GetApp()->MeasurePicture(picture);
    if (!size) return false;
    SetSizeDelta({float(size->width), float(size->height)});
    return true;
}

}  // namespace engine

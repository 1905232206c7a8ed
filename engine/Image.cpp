#include "engine/Image.h"

#include "engine/App.h"

namespace engine {

void Image::SetPicture(std::string name) { SetLook(fields.picture, std::move(name)); }
void Image::SetColor(Color c) { SetLook(fields.color, c); }
void Image::SetFillAmount(float amount) { SetLook(fields.fillAmount, amount); }
void Image::SetFillMethod(FillMethod method) { SetLook(fields.fillMethod, method); }

bool Image::SetNativeSize() {
    if (!GetApp() || picture.empty()) return false;
    auto size = GetApp()->MeasurePicture(picture);
    if (!size) return false;
    SetSizeDelta({float(size->width), float(size->height)});
    return true;
}

}  // namespace engine

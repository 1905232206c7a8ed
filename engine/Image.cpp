#include "engine/Image.h"

#include "engine/App.h"

namespace engine {

bool Image::SetNativeSize() {
    if (!GetApp() || picture.empty()) return false;
    auto size = GetApp()->MeasurePicture(picture);
    if (!size) return false;
    sizeDelta = {float(size->width), float(size->height)};
    return true;
}

}  // namespace engine

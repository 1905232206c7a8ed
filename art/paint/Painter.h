#pragma once

#include <filesystem>
#include <string>

#include "art/paint/Catalog.h"
#include "art/paint/Surface.h"

namespace art {

class Painter {
public:
    // The picture painted into a fresh surface of its pixel size, transparent where nothing is drawn.
    static Surface Render(const Picture& picture);

    // Every picture as DIR/<name>.png plus DIR/manifest.json; an empty text on success, otherwise
    // what went wrong and with which file.
    static std::string PaintAll(const Catalog& catalog, const std::filesystem::path& dir);

    static std::string ManifestJson(const Catalog& catalog);
};

} // namespace art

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

    // Every picture as DIR/<name>.png plus DIR/manifest.json; the pictures an earlier manifest there
    // named that the catalog no longer has are removed. An empty text on success, otherwise what
    // went wrong and with which file.
    static std::string PaintAll(const Catalog& catalog, const std::filesystem::path& dir);

    static std::string ManifestJson(const Catalog& catalog);

private:
    static void RemoveDropped(const Catalog& catalog, const std::filesystem::path& dir);
};

} // namespace art

// The canvas' start: the pictures the manifest lists. Apart from the drawing, whose source is built
// for speed (backends/web/Web.cmake), so that the JSON reading is built small.
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "backends/web/WebCanvas.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace backends {

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

WebCanvas::WebCanvas(const std::string& resourcesDir, PageCanvas& page) : page(page) {
    const std::string path = resourcesDir + "/Sprites/manifest.json";
    nlohmann::json manifest;
    if (std::string error = engine::JsonText::Parse(ReadText(path), manifest); !error.empty()) {
        engine::Log::Error(path + ": " + error + "; pictures are drawn as missing");
        return;
    }
    const auto list = manifest.find("pictures");
    if (list == manifest.end() || !list->is_array()) return;
    for (const auto& p : *list) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("width") ||
            !p["width"].is_number_integer() || !p.contains("height") || !p["height"].is_number_integer())
            continue;
        Picture picture{static_cast<int>(pictures.size()) + 1, {p["width"].get<int>(), p["height"].get<int>()}};
        const std::string name = p["name"].get<std::string>();
        pictures[name] = picture;
        page.PictureName(picture.id, name, picture.size.width, picture.size.height);
    }
}

}  // namespace backends

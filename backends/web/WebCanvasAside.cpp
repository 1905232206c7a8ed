// What the canvas does outside the frames' drawing: its start (the pictures the manifest lists), the
// words starting over, the words rendered ahead, the check's whole redraw. Apart from the drawing,
// whose source is built for speed (backends/web/Web.cmake), so that these are built small.
#include <algorithm>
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

void WebCanvas::ForgetWords() {
    words.clear();
    for (Flow& f : flows) f.lines.reset();
    nextWordId = 1;
    ++wordsStarted;
    laid.clear();
    laidWords.clear();
    page.ForgetWords();
    dirty = true;
}

void WebCanvas::Prepare(const engine::DrawItem& text) {
    placed.clear();
    PlaceText(text, placed);
    for (const auto& p : placed) page.PrepareWord(p.text->id, p.color);
}

std::optional<engine::PictureSize> WebCanvas::MeasurePicture(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second.size;
}

void WebCanvas::DrawWhole() {
    if (shown.items.empty()) return;
    // Laid out afresh, so that comparing with the frame drawn in part also checks what was kept.
    const Box screen{0, 0, std::max(shown.screenWidth, 1), std::max(shown.screenHeight, 1)};
    nextLaid.resize(shown.items.size());
    nextLaidWords.clear();
    layAfresh = true;
    for (std::size_t i = 0; i < shown.items.size(); ++i) nextLaid[i] = Lay(shown.items[i], screen, nextLaidWords);
    layAfresh = false;
    DrawRegions(shown, true, nextLaid, nextLaidWords);
}

}  // namespace backends

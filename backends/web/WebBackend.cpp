#include "backends/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "backends/common/FrameDamage.h"
#include "engine/App.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

// The page script's side of each call (app/web/page.js).
EM_JS(void, fl_page_picture_name, (int id, const char* file), { Module.fl.pictureName(id, UTF8ToString(file)); });
EM_JS(void, fl_page_begin, (int w, int h), { Module.fl.begin(w, h); });
EM_JS(void, fl_page_clear, (int x, int y, int w, int h, float r, float g, float b), { Module.fl.clear(x, y, w, h, r, g, b); });
EM_JS(void, fl_page_clip, (int on, int x, int y, int w, int h), { Module.fl.clip(on, x, y, w, h); });
EM_JS(void, fl_page_end, (int partial), { Module.fl.end(partial); });
EM_JS(void, fl_page_picture,
      (int id, float sx, float sy, float sw, float sh, float cx, float cy, float w, float h, float angle, int flipX,
       int flipY, float r, float g, float b, float a),
      { Module.fl.picture(id, sx, sy, sw, sh, cx, cy, w, h, angle, flipX, flipY, r, g, b, a); });
EM_JS(void, fl_page_solid, (float cx, float cy, float w, float h, float angle, float r, float g, float b, float a),
      { Module.fl.solid(cx, cy, w, h, angle, r, g, b, a); });
EM_JS(void, fl_page_text,
      (const char* text, float x, float y, int px, int bold, float width, int height, float r, float g, float b, float a),
      { Module.fl.text(UTF8ToString(text), x, y, px, bold, width, height, r, g, b, a); });
EM_JS(void, fl_page_prepare_word,
      (const char* text, int px, int bold, float width, int height, float r, float g, float b),
      { Module.fl.prepareWord(UTF8ToString(text), px, bold, width, height, r, g, b); });
EM_JS(float, fl_page_measure, (const char* text, int px, int bold),
      { return Module.fl.measure(UTF8ToString(text), px, bold); });
EM_JS(int, fl_page_ascent, (int px, int bold), { return Module.fl.ascent(px, bold); });
EM_JS(int, fl_page_line_height, (int px, int bold), { return Module.fl.lineHeight(px, bold); });
EM_JS(void, fl_page_play_music, (const char* clip, int loop, float volume),
      { Module.fl.playMusic(UTF8ToString(clip), loop, volume); });
EM_JS(void, fl_page_stop_music, (), { Module.fl.stopMusic(); });
EM_JS(void, fl_page_music_volume, (float volume), { Module.fl.musicVolume(volume); });
EM_JS(int, fl_page_music_playing, (), { return Module.fl.musicPlaying() ? 1 : 0; });
EM_JS(void, fl_page_play_effect, (const char* clip, float scale), { Module.fl.playEffect(UTF8ToString(clip), scale); });
EM_JS(void, fl_page_effects_volume, (float volume), { Module.fl.effectsVolume(volume); });
EM_JS(void, fl_page_open, (const char* address), { Module.fl.open(UTF8ToString(address)); });
EM_JS(void, fl_page_quit, (), { Module.fl.quit(); });
EM_JS(void, fl_page_share, (const char* subject, const char* text, const char* title),
      { Module.fl.share(UTF8ToString(subject), UTF8ToString(text), UTF8ToString(title)); });
EM_JS(int, fl_page_online, (), { return navigator.onLine ? 1 : 0; });

namespace backends {

namespace {

const float kLongestFrame = 0.1f;  // a tab that slept is not one giant step
const float kFirstFrame = 1.0f / 60;
const std::size_t kWordsKept = 4096;
// The page renders a word into an image reaching kWordPad beyond its measures and px / 4 further
// right, for glyphs that overhang their advance (page.js, wordImage).
const int kWordPad = 2;
// A few pixels beyond an item's geometry: filtering, and the outline of a missing picture.
const int kBoundsMargin = 3;

// A clip rectangle in whole pixels, as the page and the desktop clip.
WebBackend::Box ClipBox(const engine::Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
            static_cast<int>(std::ceil(r.h))};
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

WebBackend::WebBackend(const std::string& resourcesDir) {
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
        fl_page_picture_name(picture.id, name.c_str());
    }
}

void WebBackend::Resize(engine::App& app, int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    app.SetScreenSize(width, height);
    dirty = true;
}

void WebBackend::Frame(engine::App& app, double nowMs) {
    // The first frame counts as one 60th of a second, as the desktop's first step does.
    const float dt = lastMs < 0 ? kFirstFrame : std::clamp(static_cast<float>((nowMs - lastMs) / 1000.0), 0.0f, kLongestFrame);
    lastMs = nowMs;
    app.Frame(dt);
}

WebBackend::Box WebBackend::Bounds(const engine::DrawItem& item, const Box& within) {
    if (item.tint.a <= 0) return {};
    const Box clip = item.clipped ? ClipBox(item.clip) : Box{};
    // Cheap before the text's layout: an item clipped away from where it is asked about.
    if (item.clipped && !RectsMeet(clip, within)) return {};
    const float rad = item.angle * static_cast<float>(M_PI) / 180.0f;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const float hx = (item.size.x * c + item.size.y * s) / 2, hy = (item.size.x * s + item.size.y * c) / 2;
    float x0 = item.center.x - hx, y0 = item.center.y - hy, x1 = item.center.x + hx, y1 = item.center.y + hy;
    if (item.kind == engine::DrawItem::Kind::Text) {
        // Text may run past its box (a long word, more lines than fit).
        placed.clear();
        FlowText(item, *this, placed);
        for (const auto& p : placed) {
            x0 = std::min(x0, p.x - kWordPad), y0 = std::min(y0, p.y - kWordPad);
            x1 = std::max(x1, p.x + std::ceil(p.text->width) + kWordPad + std::ceil(p.text->px / 4.0f));
            y1 = std::max(y1, p.y + p.text->height + kWordPad);
        }
    }
    Box b;
    b.x = static_cast<int>(std::floor(x0)) - kBoundsMargin;
    b.y = static_cast<int>(std::floor(y0)) - kBoundsMargin;
    b.w = static_cast<int>(std::ceil(x1)) + kBoundsMargin - b.x;
    b.h = static_cast<int>(std::ceil(y1)) + kBoundsMargin - b.y;
    return item.clipped ? CutRect(b, clip) : b;
}

// Items already on the canvas whose picture has just loaded were drawn as nothing.
void WebBackend::DamagePictures(const engine::DrawList& list) {
    const Box screen{0, 0, list.screenWidth, list.screenHeight};
    for (const engine::DrawItem& item : list.items) {
        if (item.kind != engine::DrawItem::Kind::Picture) continue;
        auto it = pictures.find(item.picture);
        if (it != pictures.end() && std::find(ready.begin(), ready.end(), it->second.id) != ready.end())
            AddDamage(CutRect(Bounds(item, screen), screen), regions);
    }
}

void WebBackend::Draw(const engine::DrawList& list) {
    const int w = std::max(list.screenWidth, 1), h = std::max(list.screenHeight, 1);
    bool whole = dirty || !SameScreen(list, shown);
    if (!whole) {
        FindDamage(shown.items, list.items, w, h,
                   [this](const engine::DrawItem& item, const Box& screen) { return Bounds(item, screen); }, regions);
        if (!ready.empty()) DamagePictures(list);
        ready.clear();
        if (regions.empty()) return;
        whole = regions.size() == 1 && RectArea(regions[0]) >= static_cast<long>(w) * h;
    }
    ready.clear();
    if (words.size() > kWordsKept) words.clear();  // texts that count or tick do not pile up
    DrawRegions(list, whole);
    KeepFrame(list, shown);
    dirty = false;
}

void WebBackend::DrawWhole() {
    if (!shown.items.empty()) DrawRegions(shown, true);
}

// Each region is cleared and drawn with every item that reaches it, clipped to it; a whole frame is
// one region that needs no clip of its own.
void WebBackend::DrawRegions(const engine::DrawList& list, bool whole) {
    const Box screen{0, 0, std::max(list.screenWidth, 1), std::max(list.screenHeight, 1)};
    if (whole) regions.assign(1, screen);
    boxes.clear();
    if (!whole)
        for (const engine::DrawItem& item : list.items) boxes.push_back(Bounds(item, screen));
    fl_page_begin(screen.w, screen.h);
    for (const Box& region : regions) {
        fl_page_clear(region.x, region.y, region.w, region.h, list.clearColor.r, list.clearColor.g, list.clearColor.b);
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const engine::DrawItem& item = list.items[i];
            if (item.tint.a <= 0) continue;
            if (!whole && !RectsMeet(boxes[i], region)) continue;
            const Box clip = item.clipped ? CutRect(ClipBox(item.clip), region) : region;
            if (clip.w <= 0 || clip.h <= 0) continue;
            fl_page_clip(item.clipped || !whole, clip.x, clip.y, clip.w, clip.h);
            DrawItem(item);
        }
    }
    fl_page_end(whole ? 0 : 1);
}

void WebBackend::DrawItem(const engine::DrawItem& item) {
    const engine::Color& t = item.tint;
    switch (item.kind) {
        case engine::DrawItem::Kind::Picture: {
            auto it = pictures.find(item.picture);
            fl_page_picture(it == pictures.end() ? 0 : it->second.id, item.source.x, item.source.y, item.source.w,
                            item.source.h, item.center.x, item.center.y, item.size.x, item.size.y, item.angle,
                            item.flipX, item.flipY, t.r, t.g, t.b, t.a);
            break;
        }
        case engine::DrawItem::Kind::Solid:
            fl_page_solid(item.center.x, item.center.y, item.size.x, item.size.y, item.angle, t.r, t.g, t.b, t.a);
            break;
        case engine::DrawItem::Kind::Text: {
            placed.clear();
            FlowText(item, *this, placed);
            for (const auto& p : placed)
                fl_page_text(p.text->text.c_str(), p.x, p.y, p.text->px, p.text->bold, p.text->width, p.text->height,
                             p.color.r, p.color.g, p.color.b, p.color.a);
            break;
        }
    }
}

void WebBackend::Prepare(const engine::DrawItem& text) {
    placed.clear();
    FlowText(text, *this, placed);
    for (const auto& p : placed) {
        const Word& w = *p.text;
        fl_page_prepare_word(w.text.c_str(), w.px, w.bold, w.width, w.height, p.color.r, p.color.g, p.color.b);
    }
}

std::optional<engine::PictureSize> WebBackend::MeasurePicture(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second.size;
}

const WebBackend::Word& WebBackend::Get(const std::string& word, int px, bool bold) {
    auto key = std::make_tuple(word, px, bold);
    auto it = words.find(key);
    if (it != words.end()) return it->second;
    Word w{word, fl_page_measure(word.c_str(), px, bold), LineHeight(px, bold), px, bold};
    return words.emplace(std::move(key), std::move(w)).first->second;
}

int WebBackend::Ascent(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = metrics.find(key);
    if (it == metrics.end()) it = metrics.emplace(key, std::make_pair(fl_page_ascent(px, bold), fl_page_line_height(px, bold))).first;
    return it->second.first;
}

int WebBackend::LineHeight(int px, bool bold) {
    Ascent(px, bold);
    return metrics[{px, bold}].second;
}

void WebBackend::PlayMusic(const std::string& clip, bool loop, float volume) { fl_page_play_music(clip.c_str(), loop, volume); }
void WebBackend::StopMusic() { fl_page_stop_music(); }
void WebBackend::SetMusicVolume(float volume) { fl_page_music_volume(volume); }
bool WebBackend::IsMusicPlaying() const { return fl_page_music_playing() != 0; }
void WebBackend::PlayEffect(const std::string& clip, float volumeScale) { fl_page_play_effect(clip.c_str(), volumeScale); }
void WebBackend::SetEffectsVolume(float volume) { fl_page_effects_volume(volume); }

void WebBackend::OpenAddress(const std::string& address) { fl_page_open(address.c_str()); }
void WebBackend::Quit() { fl_page_quit(); }
void WebBackend::Share(const std::string& subject, const std::string& text, const std::string& title) {
    fl_page_share(subject.c_str(), text.c_str(), title.c_str());
}
bool WebBackend::IsInternetReachable() { return fl_page_online() != 0; }

}  // namespace backends

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/CanvasWalk.h"
#include "engine/DrawListBuilder.h"
#include "engine/Image.h"
#include "engine/NodeTree.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A parent's world transform, handed down the walk so that no node walks up its chain; the same
// operations in the same order as Node::Position and Node::Rotation.
struct WorldPlace {
    Affine2 matrix;
    float z = 0, rotation = 0;

    static WorldPlace Of(const Node& n) {
        WorldPlace p;
        n.WorldFrame(p.matrix, p.z);
        p.rotation = n.Rotation();
        return p;
    }
    WorldPlace Child(const Node& c) const {
        Vec3 lp = c.LocalPosition(), ls = c.LocalScale();
        return {matrix * Affine2::Trs(lp.XY(), c.LocalRotation(), {ls.x, ls.y}), z + lp.z, rotation + c.LocalRotation()};
    }
};

template <class Entry>
void CollectWorld(const Node& n, const WorldPlace& parent, std::vector<Entry>& out, size_t& tree) {
    if (!n.ActiveInHierarchy() || n.IsDestroying() || n.IsKind(NodeKind::Canvas)) return;
    const WorldPlace here = parent.Child(n);
    if (n.IsKind(NodeKind::Sprite)) {
        auto& s = static_cast<const Sprite&>(n);
        Vec2 p = parent.matrix.Apply(s.LocalPosition().XY());
        if (!s.picture.empty()) out.push_back({s.sortingOrder, tree, &s, {p.x, p.y, here.z}, here.rotation});
    }
    ++tree;
    for (auto& c : n.Children()) CollectWorld(*c, here, out, tree);
}

template <class Entry>
void CollectWorldRoot(const Node& root, std::vector<Entry>& out, size_t& tree) {
    CollectWorld(root, root.Parent() ? WorldPlace::Of(*root.Parent()) : WorldPlace{}, out, tree);
}

}  // namespace

void App::BuildDrawList() { drawBuilder.Build(*this, drawList); }

void DrawListBuilder::CollectCanvases(const App& app, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : app.ShownCanvases())
        if (!c->IsDestroying()) out.push_back(c);
    // Insertion sort: stable, and no buffer to allocate for the few canvases there are.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
}

DrawItem& DrawListBuilder::Next(DrawList& list) {
    if (used == list.items.size()) list.items.emplace_back();
    DrawItem& item = list.items[used++];
    // Reset every field but keep the strings' and runs' storage.
    item.kind = DrawItem::Kind::Picture;
    item.picture.clear();
    item.center = item.size = {};
    item.angle = 0;
    item.flipX = item.flipY = false;
    item.tint = Color::White();
    item.source = {0, 0, 1, 1};
    item.clipped = false;
    item.clip = {};
    item.hAlign = HAlign::Center;
    item.vAlign = VAlign::Middle;
    item.wrap = true;
    item.world = false;
    item.node = nullptr;
    return item;
}

void DrawListBuilder::Build(App& app, DrawList& list) {
    Camera& camera = app.MainCamera();
    list.screenWidth = camera.ScreenWidth();
    list.screenHeight = camera.ScreenHeight();
    list.clearColor = camera.backgroundColor;
    list.worldPixelsPerUnit = camera.PixelsPerUnit();
    used = 0;
    AddWorld(app, list);
    CollectCanvases(app, canvases);
    for (Canvas* canvas : canvases) AddCanvas(app, list, *canvas);
    list.items.resize(used);
}

void DrawListBuilder::AddWorld(App& app, DrawList& list) {
    world.clear();
    size_t tree = 0;
    CollectWorldRoot(app.SceneRoot(), world, tree);
    CollectWorldRoot(app.KeptRoot(), world, tree);
    std::sort(world.begin(), world.end(),
              [](const WorldEntry& a, const WorldEntry& b) { return a.order != b.order ? a.order < b.order : a.tree < b.tree; });
    const Camera& camera = app.MainCamera();
    float ppu = camera.PixelsPerUnit();
    for (const WorldEntry& e : world) {
        const Sprite& s = *e.sprite;
        Vec2 size = s.size;
        if (size.x == 0 && size.y == 0) {
            auto native = app.MeasurePicture(s.picture);
            size = native ? Vec2{native->width / s.pixelsPerUnit, native->height / s.pixelsPerUnit} : Vec2{1, 1};
        }
        Vec3 scale = s.LossyScale();
        DrawItem& item = Next(list);
        item.runs.clear();
        item.picture = s.picture;
        item.center = camera.WorldToScreen(e.position);
        item.size = {std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
        item.angle = -e.rotation;
        item.flipX = s.flipX != (scale.x < 0);
        item.flipY = s.flipY != (scale.y < 0);
        item.tint = s.color;
        item.world = true;
        item.node = &s;
    }
}

void DrawListBuilder::AddCanvas(App& app, DrawList& list, Canvas& canvas) {
    const CanvasFit fit = app.Fit();
    walker.Run(canvas, fit, [&](RectNode& rect, const Affine2& m, Rect r) {
        if (rect.IsDestroying() || !(rect.IsKind(NodeKind::Image) || rect.IsKind(NodeKind::Text))) return;
        AddRect(list, fit, rect, m, r);
    });
}

void DrawListBuilder::AddRect(DrawList& list, const CanvasFit& fit, RectNode& rect, const Affine2& m, Rect r) {
    const float px = fit.Scale();
    Vec2 scale = m.Scale();
    DrawItem& item = Next(list);
    item.node = &rect;
    item.angle = -m.RotationDegrees();
    if (rect.IsKind(NodeKind::Image)) {
        auto& image = static_cast<Image&>(rect);
        item.kind = image.picture.empty() ? DrawItem::Kind::Solid : DrawItem::Kind::Picture;
        item.picture = image.picture;
        item.tint = image.color;
        item.runs.clear();
        float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.fillMethod == FillMethod::Horizontal) {
            r.w *= fill;
            item.source = {0, 0, fill, 1};
        } else {
            r.h *= fill;
            item.source = {0, 1 - fill, 1, fill};
        }
    } else {
        auto& text = static_cast<Text&>(rect);
        item.kind = DrawItem::Kind::Text;
        item.runs = text.Runs();
        for (TextRun& run : item.runs) run.size *= px * std::fabs(scale.y);
        item.hAlign = text.hAlign;
        item.vAlign = text.vAlign;
        item.wrap = text.wrap;
        item.tint = text.color;
    }
    item.center = fit.CanvasToScreen(m.Apply(r.Center()));
    item.size = {std::fabs(r.w * scale.x) * px, std::fabs(r.h * scale.y) * px};
    item.flipY = scale.y < 0;
    // Nearest clip first, as the clip is narrowed going out.
    const std::vector<Rect>& clips = walker.Clips();
    for (size_t i = clips.size(); i-- > 0;) {
        item.clip = item.clipped ? Intersect(item.clip, clips[i]) : clips[i];
        item.clipped = true;
    }
}

}  // namespace engine

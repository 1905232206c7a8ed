// The App's draw list: world pictures sorted by drawing order then tree order, then the canvases.
#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/NodeTree.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace engine {

namespace {

struct WorldEntry {
    int order;
    size_t tree;
    const Sprite* sprite;
};

void CollectWorld(const Node& n, std::vector<WorldEntry>& out, size_t& tree) {
    if (!n.ActiveInHierarchy() || n.IsDestroying() || dynamic_cast<const Canvas*>(&n)) return;
    if (auto* s = dynamic_cast<const Sprite*>(&n); s && !s->picture.empty()) out.push_back({s->sortingOrder, tree, s});
    ++tree;
    for (auto& c : n.Children()) CollectWorld(*c, out, tree);
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void App::BuildDrawList() {
    drawList.screenWidth = camera.ScreenWidth();
    drawList.screenHeight = camera.ScreenHeight();
    drawList.clearColor = camera.backgroundColor;
    drawList.items.clear();

    std::vector<WorldEntry> world;
    size_t tree = 0;
    CollectWorld(*sceneRoot, world, tree);
    CollectWorld(*keptRoot, world, tree);
    std::sort(world.begin(), world.end(),
              [](const WorldEntry& a, const WorldEntry& b) { return a.order != b.order ? a.order < b.order : a.tree < b.tree; });
    float ppu = camera.PixelsPerUnit();
    for (const WorldEntry& e : world) {
        const Sprite& s = *e.sprite;
        Vec2 size = s.size;
        if (size.x == 0 && size.y == 0) {
            auto native = MeasurePicture(s.picture);
            size = native ? Vec2{native->width / s.pixelsPerUnit, native->height / s.pixelsPerUnit} : Vec2{1, 1};
        }
        Vec3 scale = s.LossyScale();
        DrawItem& item = drawList.items.emplace_back();
        item.kind = DrawItem::Kind::Picture;
        item.picture = s.picture;
        item.center = camera.WorldToScreen(s.Position());
        item.size = {std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
        item.angle = -s.Rotation();
        item.flipX = s.flipX != (scale.x < 0);
        item.flipY = s.flipY != (scale.y < 0);
        item.tint = s.color;
        item.world = true;
        item.node = &s;
    }

    std::vector<Canvas*> canvases;
    CollectCanvases(canvases);
    std::vector<Node*> nodes;
    for (Canvas* canvas : canvases) {
        nodes.clear();
        NodeTree::Collect(*canvas, nodes, false);
        for (Node* n : nodes) {
            if (n->IsDestroying()) continue;
            auto* image = dynamic_cast<Image*>(n);
            auto* text = dynamic_cast<Text*>(n);
            if (!image && !text) continue;
            auto* rect = static_cast<RectNode*>(n);
            Affine2 m = rect->CanvasMatrix();
            Rect r = rect->LocalRect();
            DrawItem item;
            item.node = n;
            item.angle = -m.RotationDegrees();
            Vec2 scale = m.Scale();
            float px = fit.Scale();
            if (image) {
                item.kind = image->picture.empty() ? DrawItem::Kind::Solid : DrawItem::Kind::Picture;
                item.picture = image->picture;
                item.tint = image->color;
                float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
                if (image->fillMethod == FillMethod::Horizontal) {
                    r.w *= fill;
                    item.source = {0, 0, fill, 1};
                } else {
                    r.h *= fill;
                    item.source = {0, 1 - fill, 1, fill};
                }
            } else {
                item.kind = DrawItem::Kind::Text;
                item.runs = text->Runs();
                for (TextRun& run : item.runs) run.size *= px * std::fabs(scale.y);
                item.hAlign = text->hAlign;
                item.vAlign = text->vAlign;
                item.wrap = text->wrap;
                item.tint = text->color;
            }
            item.center = fit.CanvasToScreen(m.Apply(r.Center()));
            item.size = {std::fabs(r.w * scale.x) * px, std::fabs(r.h * scale.y) * px};
            item.flipY = scale.y < 0;
            for (Node* p = n->Parent(); p && p != canvas->Parent(); p = p->Parent()) {
                auto* clip = dynamic_cast<RectNode*>(p);
                if (!clip || !clip->clipChildren) continue;
                item.clip = item.clipped ? Intersect(item.clip, clip->ScreenRect()) : clip->ScreenRect();
                item.clipped = true;
            }
            drawList.items.push_back(std::move(item));
        }
    }
}

}  // namespace engine

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Bit for bit: a step's place is kept only while every input it came from is exactly as it was.
template <class T>
[[gnu::always_inline]] inline bool Same(const T& a, const T& b) {
    constexpr size_t n = sizeof(T) / sizeof(uint32_t);
    static_assert(n * sizeof(uint32_t) == sizeof(T));
    uint32_t x[n], y[n];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// The next step of a walk: the one the node had in the last walk when it is still under the same
// parent (what it knew is kept), else a fresh one.
template <class Step, class N>
inline void PushStep(std::vector<Step>& steps, const std::vector<Step>& previous, const N& n, size_t before,
                     int parent, int parentBefore) {
    if (before < previous.size() && previous[before].node == &n && previous[before].parent == parentBefore) {
        steps.push_back(previous[before]);
        steps.back().parent = parent;
        steps.back().from = static_cast<int>(before);
    } else {
        steps.push_back({&n, parent});
    }
}

// Sets a field of the item being written, noting whether it looked different before.
template <class T>
[[gnu::always_inline]] inline void Put(T& field, const T& value, bool& changed) {
    if (field == value) return;
    field = value;
    changed = true;
}

// Insertion sort, stable and with no buffer to allocate: for the few noted steps or shown canvases.
template <class T, class Less>
void SortFew(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j - 1], v[j]);
}

// The steps below a noted step: those after it whose parent is it or one of them (the steps are in
// tree order, parents first). Each range is worked out once, nearest the top first.
template <class Step>
void ForNotedRanges(std::vector<uint32_t>& noted, std::vector<Step>& steps, const auto& redo) {
    SortFew(noted, [](uint32_t a, uint32_t b) { return a < b; });
    size_t covered = 0;
    for (uint32_t head : noted) {
        steps[head].noted = false;
        if (head < covered) continue;
        size_t end = head + 1;
        while (end < steps.size() && steps[end].parent >= static_cast<int>(head)) ++end;
        for (size_t i = head; i < end; ++i) redo(i, i == head);
        covered = end;
    }
    noted.clear();
}

}  // namespace

void App::BuildDrawList() { drawBuilder.Build(*this, drawList); }

void DrawListBuilder::CollectCanvases(const App& app, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : app.ShownCanvases())
        if (!c->IsDestroying()) out.push_back(c);
    SortFew(out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

DrawItem& DrawListBuilder::Slot(DrawList& list) {
    if (used == list.items.size()) {
        list.items.emplace_back();
        changed = true;
    }
    return list.items.data()[used++];
}

void DrawListBuilder::Build(App& app, DrawList& list) {
    Camera& camera = app.MainCamera();
    list.screenWidth = camera.ScreenWidth();
    list.screenHeight = camera.ScreenHeight();
    list.clearColor = camera.backgroundColor;
    list.worldPixelsPerUnit = camera.PixelsPerUnit();
    const View now{camera.position, camera.orthographicSize, camera.ScreenWidth(), camera.ScreenHeight()};
    const CanvasFit fit = app.Fit();
    // Nothing but the noted steps can look different while the tree, the camera and the window are
    // as they were (the canvas fit follows the window).
    if (whole || builtTree != app.treeVersion || !Same(now, view) || fit.screenWidth != rectsFit.screenWidth ||
        fit.screenHeight != rectsFit.screenHeight) {
        for (uint32_t i : notedSteps) steps[i].noted = false;
        for (uint32_t i : notedRects) rects[i].noted = false;
        notedSteps.clear();
        notedRects.clear();
        view = now;
        BuildWhole(app, list);
        builtTree = app.treeVersion;
        whole = false;
        return;
    }
    if (notedSteps.empty() && notedRects.empty()) return;
    changed = false;
    RedoWorld(app, list);
    RedoRects(fit, list);
    if (changed) ++list.revision;
}

void DrawListBuilder::BuildWhole(App& app, DrawList& list) {
    used = 0;
    changed = false;
    AddWorld(app, list);
    AddCanvases(app, list);
    if (used != list.items.size()) changed = true;
    list.items.resize(used);
    if (changed) ++list.revision;
}

void DrawListBuilder::MakeSteps(const App& app) {
    steps.swap(previous);
    steps.clear();
    const bool worldKept = !previous.empty() && previous[0].node == app.world.get();
    steps.push_back(worldKept ? previous[0] : WorldStep{app.world.get(), -1});
    steps[0].from = worldKept ? 0 : -1;
    AddSteps(*app.sceneRoot, 0);
    AddSteps(*app.keptRoot, 0);
    stepsVersion = app.worldVersion;
    for (size_t i = 0; i < steps.size(); ++i) steps[i].node->drawStep = static_cast<uint32_t>(i);
}

bool DrawListBuilder::AddSteps(const Node& n, int parent) {
    if (!n.ActiveInHierarchy() || n.IsKind(NodeKind::Canvas)) return false;
    const int self = static_cast<int>(steps.size());
    // A node that stays under the same parent keeps what its step knew: its place is worked out
    // again only when its own transform or its parent's place changes, as in any frame.
    const int parentBefore = steps[static_cast<size_t>(parent)].from;
    if (parentBefore >= 0) PushStep(steps, previous, n, n.drawStep, parent, parentBefore);
    else steps.push_back({&n, parent});
    bool holdsSprite = n.IsKind(NodeKind::Sprite);
    const std::unique_ptr<Node>* children = n.children.data();
    for (size_t i = 0, count = n.children.size(); i < count; ++i) holdsSprite = AddSteps(*children[i], self) || holdsSprite;
    if (!holdsSprite) steps.resize(static_cast<size_t>(self));
    return holdsSprite;
}

void DrawListBuilder::CollectWorld(const App& app) {
    if (stepsVersion != app.worldVersion) MakeSteps(app);
    world.clear();
    WorldStep* const all = steps.data();
    const size_t count = steps.size();
    for (size_t i = 0; i < count; ++i) {
        WorldStep& step = all[i];
        step.item = kNoItem;
        if (!PlaceStep(i, step.parent >= 0 && all[step.parent].moved)) continue;
        const Node& n = *step.node;
        if (!n.IsKind(NodeKind::Sprite)) continue;
        auto& s = static_cast<const Sprite&>(n);
        if (s.picture.empty()) continue;
        world.push_back({s.sortingOrder, static_cast<uint32_t>(i), static_cast<uint32_t>(world.size()), &s,
                         {step.position.x, step.position.y, step.place.z}, step.place.rotation});
    }
}

// The same operations in the same order as Node::Position, Node::Rotation and Node::LossyScale.
// False when the step is not drawn (hidden, or under a step that is not).
bool DrawListBuilder::PlaceStep(size_t i, bool upMoved) {
    WorldStep* const all = steps.data();
    WorldStep& step = all[i];
    const Node& n = *step.node;
    const WorldStep* up = step.parent >= 0 ? all + step.parent : nullptr;
    if ((up && up->skipped) || !n.ActiveInHierarchy() || n.IsDestroying()) {
        step.skipped = true;
        step.known = false;
        return false;
    }
    step.skipped = false;
    const Vec3 lp = n.localPosition, ls = n.localScale;
    const float lr = n.localRotation;
    const Local now{lp, ls, lr};
    step.moved = !step.known || upMoved || !Same(now, step.local);
    if (!step.moved) return true;
    step.known = true;
    step.local = now;
    if (!up) {
        n.WorldFrame(step.place.matrix, step.place.z);
        step.place.rotation = n.Rotation();
        return true;
    }
    const WorldPlace& above = up->place;
    step.place = {above.matrix * Affine2::Trs(lp.XY(), lr, {ls.x, ls.y}), above.z + lp.z, above.rotation + lr};
    if (n.IsKind(NodeKind::Sprite)) {
        step.position = above.matrix.Apply(lp.XY());
        step.lossyScale = n.LossyScale();
    }
    return true;
}

// Only the noted chains: their sprites keep their items, whose fields are written again.
void DrawListBuilder::RedoWorld(App& app, DrawList& list) {
    ForNotedRanges(notedSteps, steps, [&](size_t i, bool head) {
        WorldStep& step = steps[i];
        const bool upMoved = !head && step.parent >= 0 && steps[static_cast<size_t>(step.parent)].moved;
        if (!PlaceStep(i, upMoved) || step.item == kNoItem) return;
        PutWorld(app, list.items[step.item], static_cast<const Sprite&>(*step.node), step);
    });
}

// By drawing order, then tree order. The entries mostly come as they came in the last frame, so
// that frame's order is tried first: if it sorts them, it is the one sort there is.
void DrawListBuilder::SortWorld() {
    const auto before = [](const WorldEntry& a, const WorldEntry& b) {
        return a.order != b.order ? a.order < b.order : a.tree < b.tree;
    };
    sorted.resize(world.size());
    if (lastOrder.size() == world.size()) {
        bool inOrder = true;
        for (size_t j = 0; j < world.size() && inOrder; ++j) {
            sorted[j] = world[lastOrder[j]];
            inOrder = j == 0 || before(sorted[j - 1], sorted[j]);
        }
        if (inOrder) return;
    }
    // The entries come in tree order, so placing them stably by drawing order sorts them: count
    // each order (there are few), then put every entry after those of lower orders.
    orders.clear();
    const auto find = [this](int order) {
        return std::lower_bound(orders.begin(), orders.end(), order,
                                [](const OrderStart& o, int value) { return o.order < value; });
    };
    for (const WorldEntry& e : world) {
        auto at = find(e.order);
        if (at == orders.end() || at->order != e.order) at = orders.insert(at, {e.order, 0});
        ++at->start;
    }
    uint32_t start = 0;
    for (OrderStart& o : orders) {
        const uint32_t count = o.start;
        o.start = start;
        start += count;
    }
    for (const WorldEntry& e : world) sorted[find(e.order)->start++] = e;
    lastOrder.resize(sorted.size());
    for (size_t j = 0; j < sorted.size(); ++j) lastOrder[j] = sorted[j].at;
}

void DrawListBuilder::AddWorld(App& app, DrawList& list) {
    CollectWorld(app);
    SortWorld();
    WorldStep* const all = steps.data();
    for (const WorldEntry& e : sorted) {
        WorldStep& step = all[e.tree];
        step.item = static_cast<uint32_t>(used);
        PutWorld(app, Slot(list), *e.sprite, step);
    }
}

void DrawListBuilder::PutWorld(App& app, DrawItem& item, const Sprite& s, WorldStep& step) {
    const Camera& camera = app.MainCamera();
    const float ppu = camera.PixelsPerUnit();
    Vec2 size = s.size;
    if (size.x == 0 && size.y == 0) {
        if (!step.measured || *step.measured != s.picture) app.MeasuredPicture(s.picture, step.measured, step.native);
        const std::optional<PictureSize>& native = *step.native;
        size = native ? Vec2{native->width / s.pixelsPerUnit, native->height / s.pixelsPerUnit} : Vec2{1, 1};
    }
    const Vec3 scale = step.lossyScale;
    // Every field is set, each once, and compared with what the slot held.
    Put(item.kind, DrawItem::Kind::Picture, changed);
    if (item.picture != s.picture) item.picture = s.picture, changed = true;
    Put(item.center, camera.WorldToScreen({step.position.x, step.position.y, step.place.z}), changed);
    Put(item.size, Vec2{std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu}, changed);
    Put(item.angle, -step.place.rotation, changed);
    Put(item.flipX, s.flipX != (scale.x < 0), changed);
    Put(item.flipY, s.flipY != (scale.y < 0), changed);
    Put(item.tint, s.color, changed);
    Put(item.source, Rect{0, 0, 1, 1}, changed);
    Put(item.clipped, false, changed);
    item.clip = {};
    if (!item.runs.empty()) item.runs.clear(), changed = true;
    Put(item.hAlign, HAlign::Center, changed);
    Put(item.vAlign, VAlign::Middle, changed);
    Put(item.wrap, true, changed);
    item.world = true;
    item.node = &s;
}

void DrawListBuilder::MakeRects(const App& app) {
    rects.swap(previousRects);
    rects.clear();
    canvasSteps.clear();
    for (Canvas* c : app.ShownCanvases()) {
        const auto begin = static_cast<uint32_t>(rects.size());
        AddRectSteps(*c, AddRectStep(*c, -1));
        canvasSteps.push_back({c, begin, static_cast<uint32_t>(rects.size())});
    }
    rectsVersion = app.canvasVersion;
    for (size_t i = 0; i < rects.size(); ++i) rects[i].node->canvasStep = static_cast<uint32_t>(i);
}

// A rectangle that stays under the same rectangle (or is the same canvas) keeps what its step knew.
int DrawListBuilder::AddRectStep(const RectNode& n, int parent) {
    const int self = static_cast<int>(rects.size());
    const int parentBefore = parent >= 0 ? rects[static_cast<size_t>(parent)].from : -1;
    PushStep(rects, previousRects, n, n.canvasStep, parent, parentBefore);
    return self;
}

void DrawListBuilder::AddRectSteps(const Node& n, int parent) {
    const std::unique_ptr<Node>* children = n.children.data();
    for (size_t i = 0, count = n.children.size(); i < count; ++i) {
        const Node& c = *children[i];
        if (!c.ActiveInHierarchy() || c.IsKind(NodeKind::Canvas)) continue;  // a nested canvas has its own steps
        if (!c.IsKind(NodeKind::Rect)) {
            AddRectSteps(c, parent);  // plain nodes are see-through
            continue;
        }
        AddRectSteps(c, AddRectStep(static_cast<const RectNode&>(c), parent));
    }
}

void DrawListBuilder::AddCanvases(const App& app, DrawList& list) {
    // A change outside the canvases leaves their steps as they are unless it showed, hid or moved one.
    bool kept = rectsVersion == app.canvasVersion;
    if (kept) {
        const std::vector<Canvas*>& shown = app.ShownCanvases();
        kept = shown.size() == canvasSteps.size();
        for (size_t i = 0; kept && i < shown.size(); ++i) kept = canvasSteps[i].canvas == shown[i];
    }
    if (!kept) MakeRects(app);
    const CanvasFit fit = app.Fit();
    const bool refit = fit.screenWidth != rectsFit.screenWidth || fit.screenHeight != rectsFit.screenHeight;
    for (RectStep& step : rects) {
        if (refit) step.known = false;
        step.item = kNoItem;
    }
    rectsFit = fit;
    // By sorting order, then tree order (a stable insertion sort, as CollectCanvases sorts).
    drawnCanvases.clear();
    for (const CanvasSteps& c : canvasSteps)
        if (!c.canvas->IsDestroying()) drawnCanvases.push_back(c);
    for (size_t i = 1; i < drawnCanvases.size(); ++i)
        for (size_t j = i; j > 0 && drawnCanvases[j - 1].canvas->sortingOrder > drawnCanvases[j].canvas->sortingOrder; --j)
            std::swap(drawnCanvases[j - 1], drawnCanvases[j]);
    for (const CanvasSteps& c : drawnCanvases) AddCanvas(list, fit, c);
}

// The same operations in the same order as RectNode's own queries and CanvasWalk.
void DrawListBuilder::AddCanvas(DrawList& list, const CanvasFit& fit, const CanvasSteps& canvas) {
    RectStep* const all = rects.data();
    RectStep& top = all[canvas.begin];
    // The canvas's rectangle follows the fit alone.
    const RectLocal canvasNow{{}, {}, {}, {}, {}, {}, 0, canvas.canvas->clipChildren};
    top.moved = !top.known || !Same(canvasNow, top.local);
    if (top.moved) {
        top.known = true;
        top.local = canvasNow;
        top.matrix = {};
        top.rect = canvas.canvas->LocalRect();
        if (canvasNow.clips) top.bounds = RectNode::ScreenBounds(fit, top.matrix, top.rect);
    }
    for (uint32_t i = canvas.begin + 1; i < canvas.end; ++i) {
        RectStep& step = all[i];
        PlaceRect(fit, step, all[step.parent].moved);
        const RectNode& n = *step.node;
        if (n.IsDestroying() || !(n.IsKind(NodeKind::Image) || n.IsKind(NodeKind::Text))) continue;
        step.item = static_cast<uint32_t>(used);
        PutRect(Slot(list), fit, step);
    }
}

void DrawListBuilder::PlaceRect(const CanvasFit& fit, RectStep& step, bool upMoved) {
    const RectNode& n = *step.node;
    const RectStep& up = rects[static_cast<size_t>(step.parent)];
    const Vec3 ls = n.LocalScale();
    const RectNode::Fields& f = n.fields;
    const RectLocal now{f.anchorMin, f.anchorMax, f.pivot, f.anchoredPosition, f.sizeDelta, {ls.x, ls.y}, n.LocalRotation(),
                        f.clipChildren};
    step.moved = !step.known || upMoved || !Same(now, step.local);
    if (!step.moved) return;
    step.known = true;
    step.itemKnown = false;
    step.local = now;
    step.matrix = up.matrix * n.MatrixIn(up.rect);
    step.rect = n.RectIn(up.rect);
    if (now.clips) step.bounds = RectNode::ScreenBounds(fit, step.matrix, step.rect);
}

// Only the noted rectangles and those below them: their items are written again where they are.
void DrawListBuilder::RedoRects(const CanvasFit& fit, DrawList& list) {
    ForNotedRanges(notedRects, rects, [&](size_t i, bool head) {
        RectStep& step = rects[i];
        PlaceRect(fit, step, !head && rects[static_cast<size_t>(step.parent)].moved);
        if (step.item != kNoItem) PutRect(list.items[step.item], fit, step);
    });
}

void DrawListBuilder::PutRect(DrawItem& item, const CanvasFit& fit, RectStep& step) {
    const RectNode& rect = *step.node;
    const bool isImage = rect.IsKind(NodeKind::Image);
    const Image* image = isImage ? static_cast<const Image*>(&rect) : nullptr;
    const float fill = image ? std::clamp(image->fillAmount, 0.0f, 1.0f) : 1.0f;
    const auto fillMethod = static_cast<uint32_t>(image ? image->fillMethod : FillMethod::Horizontal);
    if (!step.itemKnown || !Same(fill, step.fill) || fillMethod != step.fillMethod) {
        step.itemKnown = true;
        step.fill = fill;
        step.fillMethod = fillMethod;
        const Affine2& m = step.matrix;
        const float px = fit.Scale();
        const Vec2 scale = m.Scale();
        Rect r = step.rect;
        step.source = {0, 0, 1, 1};
        if (image && image->fillMethod == FillMethod::Horizontal) {
            r.w *= fill;
            step.source = {0, 0, fill, 1};
        } else if (image) {
            r.h *= fill;
            step.source = {0, 1 - fill, 1, fill};
        }
        step.angle = -m.RotationDegrees();
        step.runScale = px * std::fabs(scale.y);
        step.center = fit.CanvasToScreen(m.Apply(r.Center()));
        step.size = {std::fabs(r.w * scale.x) * px, std::fabs(r.h * scale.y) * px};
        step.flipY = scale.y < 0;
        // Nearest clip first, as the clip is narrowed going out.
        step.clipped = false;
        step.clip = {};
        for (int p = step.parent; p >= 0; p = rects[static_cast<size_t>(p)].parent) {
            const RectStep& above = rects[static_cast<size_t>(p)];
            if (!above.local.clips) continue;
            step.clip = step.clipped ? Intersect(step.clip, above.bounds) : above.bounds;
            step.clipped = true;
        }
    }
    // Every field is set, each once, and compared with what the slot held.
    item.node = &rect;
    Put(item.angle, step.angle, changed);
    Put(item.center, step.center, changed);
    Put(item.size, step.size, changed);
    Put(item.flipX, false, changed);
    Put(item.flipY, step.flipY, changed);
    Put(item.source, step.source, changed);
    Put(item.clipped, step.clipped, changed);
    if (step.clipped) Put(item.clip, step.clip, changed);
    else item.clip = step.clip;
    item.world = false;
    if (image) {
        Put(item.kind, image->picture.empty() ? DrawItem::Kind::Solid : DrawItem::Kind::Picture, changed);
        if (item.picture != image->picture) item.picture = image->picture, changed = true;
        Put(item.tint, image->color, changed);
        if (!item.runs.empty()) item.runs.clear(), changed = true;
        Put(item.hAlign, HAlign::Center, changed);
        Put(item.vAlign, VAlign::Middle, changed);
        Put(item.wrap, true, changed);
        return;
    }
    auto& text = static_cast<const Text&>(rect);
    Put(item.kind, DrawItem::Kind::Text, changed);
    if (!item.picture.empty()) item.picture.clear(), changed = true;
    if (text.CopyRuns(item.runs, step.runScale)) changed = true;
    Put(item.hAlign, text.hAlign, changed);
    Put(item.vAlign, text.vAlign, changed);
    Put(item.wrap, text.wrap, changed);
    Put(item.tint, text.color, changed);
}

}  // namespace engine

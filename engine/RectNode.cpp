/*
 * Computes layout on demand from anchors, pivot, offset and size. Two steps do the arithmetic:
 * RectIn gives a rectangle in its own units and MatrixIn places it in its parent. Resolve chains
 * them from the top rectangle down, and the screen queries pass its result through the canvas's
 * fit. The setters go through SetLook, so an unchanged value costs no redraw work.
 */
#include "engine/RectNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace engine {

namespace {

// The nearest screen rectangle above n (plain nodes in between are see-through).
const RectNode* RectParent(const Node& n) {
    for (Node* p = n.Parent(); p; p = p->Parent())
        if (p->IsKind(NodeKind::Rect)) return static_cast<const RectNode*>(p);
    return nullptr;
}

// Canvas matrix and local rectangle of r in one walk up its rectangles.
void Resolve(const RectNode& r, Affine2& matrix, Rect& rect) {
    // A canvas ends the recursion: its units are the ones the matrix maps to, whatever lies above
    // it.
    if (r.IsKind(NodeKind::Canvas)) {
        matrix = {};
        rect = r.LocalRect();
        return;
    }
    const RectNode* p = RectParent(r);
    // With no rectangle above, there is nothing to anchor to: the matrix stays at its default, so
    // anchors and anchoredPosition do not move this rectangle.
    if (!p) {
        matrix = {};
        rect = r.RectIn({});
        return;
    }
    Rect pr;
    Resolve(*p, matrix, pr);
    // The parent's matrix is on the left, so a point goes through this rectangle's own matrix
    // first.
    matrix = matrix * r.MatrixIn(pr);
    rect = r.RectIn(pr);
}

CanvasFit FitOf(const RectNode& r) {
    Canvas* canvas = r.GetCanvas();
    return canvas ? canvas->Fit() : CanvasFit{};
}

}  // namespace

void RectNode::SetAnchorMin(Vec2 v) { SetLook(fields.anchorMin, v); }
void RectNode::SetAnchorMax(Vec2 v) { SetLook(fields.anchorMax, v); }
void RectNode::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectNode::SetPivot(Vec2 v) { SetLook(fields.pivot, v); }
void RectNode::SetAnchoredPosition(Vec2 v) { SetLook(fields.anchoredPosition, v); }
void RectNode::SetSizeDelta(Vec2 v) { SetLook(fields.sizeDelta, v); }
void RectNode::SetClipChildren(bool clips) { SetLook(fields.clipChildren, clips); }

void RectNode::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Rect RectNode::ParentRect() const {
    const RectNode* p = RectParent(*this);
    return p ? p->LocalRect() : Rect{};
}

// With a parent 720 wide, anchors 0 to 1 and sizeDelta -40, w is 680; pivot 0.5 then puts x at
// -340, so the rectangle runs from -340 to 340 around its pivot.
Rect RectNode::RectIn(Rect pr) const {
    float w = (anchorMax.x - anchorMin.x) * pr.w + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * pr.h + sizeDelta.y;
    return {-w * pivot.x, -h * pivot.y, w, h};
}

// With a parent from x -360 to 360, both anchors at 1, pivot 1 and anchoredPosition -20, the pivot
// lands at 360 - 20 = 340. Scale and rotation then apply about that point.
Affine2 RectNode::MatrixIn(Rect pr) const {
    float ax0 = pr.x + anchorMin.x * pr.w, ax1 = pr.x + anchorMax.x * pr.w;
    float ay0 = pr.y + anchorMin.y * pr.h, ay1 = pr.y + anchorMax.y * pr.h;
    Vec2 pivotPoint{ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x, ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y};
    return Affine2::Trs(pivotPoint, LocalRotation(), {LocalScale().x, LocalScale().y});
}

Rect RectNode::LocalRect() const {
    // A canvas takes its size from its fit, not from its layout fields, and is centred on its
    // origin.
    if (IsKind(NodeKind::Canvas)) {
        Vec2 s = static_cast<const Canvas*>(this)->Fit().CanvasSize();
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    return RectIn(ParentRect());
}

Vec2 RectNode::Size() const {
    Rect r = LocalRect();
    return {r.w, r.h};
}

Affine2 RectNode::CanvasMatrix() const {
    Affine2 m;
    Rect r;
    Resolve(*this, m, r);
    return m;
}

Vec2 RectNode::CanvasPosition() const { return CanvasMatrix().Apply({0, 0}); }

Canvas* RectNode::GetCanvas() const {
    for (const Node* n = this; n; n = n->Parent())
        if (n->IsKind(NodeKind::Canvas)) return const_cast<Canvas*>(static_cast<const Canvas*>(n));
    return nullptr;
}

// All four corners are mapped, because under rotation any of them can be the outermost.
Rect RectNode::ScreenBounds(const CanvasFit& fit, const Affine2& m, Rect r) {
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 s = fit.CanvasToScreen(m.Apply(c));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectNode::ScreenRect() const {
    Affine2 m;
    Rect r;
    Resolve(*this, m, r);
    return ScreenBounds(FitOf(*this), m, r);
}

std::optional<Vec2> RectNode::ScreenToLocal(Vec2 screen) const {
    Affine2 inv;
    // A scale of 0 on this rectangle or one above it flattens the matrix, which then has no
    // inverse.
    if (!CanvasMatrix().Inverse(inv)) return std::nullopt;
    return inv.Apply(FitOf(*this).ScreenToCanvas(screen));
}

// The canvas check comes first because FitOf would otherwise fall back to a default fit. The test
// uses the bounds, so a rotated rectangle also takes points just outside its slanted edges.
bool RectNode::ContainsScreenPoint(Vec2 screen) const { return GetCanvas() && ScreenRect().Contains(screen); }

}  // namespace engine

#pragma once
// A screen rectangle on the layout canvas (y up, layout units). Within its parent's rectangle:
//   anchor box  = parent rect spanned by anchorMin..anchorMax (fractions of the parent)
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box min + anchor box size * pivot + anchoredPosition
// and the rectangle extends from the pivot point by -size*pivot .. size*(1-pivot). Local scale and
// rotation apply about the pivot; the node's local position is not used (z aside).
// Only rectangles under a Canvas are drawn and hit. Nothing is cached: every query reads the fields
// as they are now, one walk up the chain of rectangles. The layout fields are read as members and set
// through their setters, which tell the draw list what changed.
#include "engine/Node.h"

namespace engine {

struct CanvasFit;

class RectNode : public Node {
    friend class DrawListBuilder;
    struct Fields {
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100, 100};
        bool clipChildren = false;
    } fields;

public:
    RectNode() { MarkKind(NodeKind::Rect); }

    const Vec2& anchorMin = fields.anchorMin;
    const Vec2& anchorMax = fields.anchorMax;
    const Vec2& pivot = fields.pivot;
    const Vec2& anchoredPosition = fields.anchoredPosition;
    const Vec2& sizeDelta = fields.sizeDelta;
    const bool& clipChildren = fields.clipChildren;  // descendants are drawn clipped to this rectangle
    bool raycastTarget = false;  // takes pointer hits (Image and the selectables say yes)

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, fields.anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({fields.anchoredPosition.x, y}); }
    void SetSizeDelta(Vec2 v);
    void SetClipChildren(bool clips);
    // Stretches over the whole parent.
    void Stretch();
    // The rectangle in its own local units (pivot at 0, 0).
    Rect LocalRect() const;
    Vec2 Size() const;
    // Own local units → canvas units (the canvas root's local space), through parent rectangles.
    Affine2 CanvasMatrix() const;
    // Pivot point in canvas units.
    Vec2 CanvasPosition() const;
    // Own rectangle on screen, axis-aligned bounds, pixels (needs to be under a live Canvas).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's own local units (pivot at 0, 0); nullopt if not invertible.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    class Canvas* GetCanvas() const;

    // The steps of the queries above, for walks that go down the tree once: this rectangle (own local
    // units) and own units → parent's units, given the parent's rectangle; a canvas-units rectangle's
    // axis-aligned bounds on screen.
    Rect RectIn(Rect parentRect) const;
    Affine2 MatrixIn(Rect parentRect) const;
    static Rect ScreenBounds(const CanvasFit& fit, const Affine2& canvasMatrix, Rect local);

protected:
    // The parent's rectangle in the parent's local units (the canvas rect at the top).
    Rect ParentRect() const;
};

}  // namespace engine

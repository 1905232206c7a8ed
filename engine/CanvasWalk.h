#pragma once
// Internal: one walk down a canvas that works out every rectangle's canvas matrix and local rectangle
// from its parent's, instead of each node walking up its chain. It gives the same numbers as
// RectNode's own queries (the same operations in the same order) and keeps nothing between walks.
// No game code runs during a walk, so nothing can change under it.
#include <vector>

#include "engine/Canvas.h"

namespace engine {

class CanvasWalk {
public:
    // Calls fn(rect, canvasMatrix, localRect) for each rectangle of the canvas shown in the hierarchy
    // (the canvas itself and nested canvases' rectangles excluded), in tree order.
    template <class Fn>
    void Run(const Canvas& canvas, const CanvasFit& walkFit, Fn&& fn) {
        fit = walkFit;
        clips.clear();
        Rect r = canvas.LocalRect();
        PushClip(canvas, {}, r);
        Visit(canvas, {}, r, fn);
    }
    // Screen rectangles of the clipping rectangles above the node being visited, outermost first
    // (the canvas itself included).
    const std::vector<Rect>& Clips() const { return clips; }

private:
    CanvasFit fit;
    std::vector<Rect> clips;  // reused

    void PushClip(const RectNode& r, const Affine2& m, Rect local) {
        if (r.clipChildren) clips.push_back(RectNode::ScreenBounds(fit, m, local));
    }

    template <class Fn>
    void Visit(const Node& n, const Affine2& m, Rect r, Fn& fn) {
        const std::unique_ptr<Node>* children = n.Children().data();
        for (size_t i = 0, count = n.ChildCount(); i < count; ++i) {
            Node& c = *children[i];
            if (!c.ActiveInHierarchy() || c.IsKind(NodeKind::Canvas)) continue;  // a nested canvas walks its own
            if (!c.IsKind(NodeKind::Rect)) {
                Visit(c, m, r, fn);  // plain nodes are see-through
                continue;
            }
            auto& rect = static_cast<RectNode&>(c);
            Affine2 cm = m * rect.MatrixIn(r);
            Rect cr = rect.RectIn(r);
            fn(rect, cm, cr);
            size_t depth = clips.size();
            PushClip(rect, cm, cr);
            Visit(rect, cm, cr, fn);
            clips.resize(depth);
        }
    }
};

}  // namespace engine

#pragma once
// Internal: builds the App's draw list each frame, reusing its storage so that a frame that shows
// the same things as the last one allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/CanvasWalk.h"
#include "engine/DrawList.h"

namespace engine {

class App;
class Canvas;
class Node;
class RectNode;
class Sprite;

class DrawListBuilder {
public:
    void Build(App& app, DrawList& list);
    // Canvases shown in the hierarchy, by sorting order then tree order.
    static void CollectCanvases(const App& app, std::vector<Canvas*>& out);

private:
    struct WorldEntry {
        int order;
        size_t tree;
        const Sprite* sprite;
        Vec3 position;  // world
        float rotation;
    };
    std::vector<WorldEntry> world;
    std::vector<Canvas*> canvases;
    CanvasWalk walker;
    size_t used = 0;

    DrawItem& Next(DrawList& list);
    void AddWorld(App& app, DrawList& list);
    void AddCanvas(App& app, DrawList& list, Canvas& canvas);
    void AddRect(DrawList& list, const CanvasFit& fit, RectNode& rect, const Affine2& m, Rect r);
};

}  // namespace engine

#pragma once
// Internal: builds the App's draw list each frame, reusing its storage so that a frame that shows
// the same things as the last one allocates nothing. Nodes tell it what changed in their look
// (Node::SetLook): while the tree, the camera and the window stay as they were, a frame works out
// again only the noted nodes' steps and those below them, and rewrites only their items.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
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
    // A shown node's look changed; reorders: its items may come, go or move in the list.
    void Note(const Node& n, bool reorders);
    // Canvases shown in the hierarchy, by sorting order then tree order.
    static void CollectCanvases(const App& app, std::vector<Canvas*>& out);

private:
    static constexpr uint32_t kNoItem = UINT32_MAX;
    // A node's world transform, handed down so that no node walks up its chain.
    struct WorldPlace {
        Affine2 matrix;
        float z = 0, rotation = 0;
    };
    struct Local {
        Vec3 position, scale;
        float rotation = 0;
    };
    // The world pass walks the shown nodes that are sprites or hold one, parents first, as a flat
    // list made again when the tree changed outside the canvases. Each step keeps the local
    // transform its place was worked out from, so the places of a still chain are not worked out
    // again.
    struct WorldStep {
        const Node* node;
        int parent;  // its parent's step; -1 for the App's world node, the roots' parent
        int from = -1;  // the same node's step in the list before, whose place it took over
        bool known = false, moved = false, skipped = false, noted = false;
        uint32_t item = kNoItem;  // its item in the list, a sprite's
        Local local;
        WorldPlace place;
        Vec2 position;   // a sprite's: its parent's matrix applied to its local position
        Vec3 lossyScale;  // a sprite's
        const std::string* measured = nullptr;  // the picture `native` was measured for (the App's key)
        const std::optional<PictureSize>* native = nullptr;
    };
    struct WorldEntry {
        int order;
        uint32_t tree;  // its step
        uint32_t at;    // its place among the frame's entries before sorting
        const Sprite* sprite;
        Vec3 position;  // world
        float rotation;
    };
    std::vector<WorldStep> steps, previous;
    uint64_t stepsVersion = 0;
    std::vector<WorldEntry> world, sorted;
    std::vector<uint32_t> lastOrder;  // the last sort, as places among the unsorted entries
    struct OrderStart {
        int order;
        uint32_t start;  // its first place among the sorted entries
    };
    std::vector<OrderStart> orders;  // the drawing orders of the last sort
    // The canvas pass walks each shown canvas's shown rectangles, parents first, as a flat list made
    // again when the tree changed in a canvas or the shown canvases did (plain nodes are
    // see-through: a rectangle's parent step is its nearest rectangle above). A step keeps the
    // layout fields its matrix, rectangle and clip came from, and its item's geometry, so a still
    // chain works out nothing again.
    struct RectLocal {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
        float rotation = 0;
        uint32_t clips = 0;  // clipChildren
    };
    struct RectStep {
        const RectNode* node;
        int parent;     // its nearest rectangle's step; -1 for a canvas, whose own step comes first
        int from = -1;  // the same node's step in the list before, whose state it took over
        bool known = false, moved = false, itemKnown = false, noted = false;
        uint32_t item = kNoItem;  // its item in the list, an image's or a text's
        RectLocal local;
        Affine2 matrix;  // own units -> canvas units
        Rect rect;       // own units
        Rect bounds;     // on screen, when it clips
        // Its item's geometry, kept while the step and the fill it was worked out for stay.
        float fill = 1;
        uint32_t fillMethod = 0;
        Vec2 center, size;
        float angle = 0, runScale = 1;
        bool flipY = false, clipped = false;
        Rect source, clip;
    };
    struct CanvasSteps {
        Canvas* canvas;
        uint32_t begin, end;  // its steps, the canvas's own first
    };
    std::vector<RectStep> rects, previousRects;
    std::vector<CanvasSteps> canvasSteps, drawnCanvases;
    uint64_t rectsVersion = 0;
    CanvasFit rectsFit;
    size_t used = 0;
    bool changed = false;  // the list being built looks different from the one before
    // What the last list was built from besides the nodes, and the steps noted since.
    struct View {
        Vec3 position;
        float orthographicSize = 0;
        int width = 0, height = 0;
    };
    View view;
    uint64_t builtTree = 0;
    bool whole = true;  // the next list is made by the whole walk
    std::vector<uint32_t> notedSteps, notedRects;

    DrawItem& Slot(DrawList& list);  // the next item as it was
    void BuildWhole(App& app, DrawList& list);
    void MakeSteps(const App& app);
    bool AddSteps(const Node& n, int parent);
    void CollectWorld(const App& app);
    bool PlaceStep(size_t i, bool upMoved);
    void SortWorld();
    void AddWorld(App& app, DrawList& list);
    void PutWorld(App& app, DrawItem& item, const Sprite& s, WorldStep& step);
    void RedoWorld(App& app, DrawList& list);
    void MakeRects(const App& app);
    int AddRectStep(const RectNode& n, int parent);
    void AddRectSteps(const Node& n, int parent);
    void AddCanvases(const App& app, DrawList& list);
    void AddCanvas(DrawList& list, const CanvasFit& fit, const CanvasSteps& canvas);
    void PlaceRect(const CanvasFit& fit, RectStep& step, bool upMoved);
    void PutRect(DrawItem& item, const CanvasFit& fit, RectStep& step);
    void RedoRects(const CanvasFit& fit, DrawList& list);
};

}  // namespace engine

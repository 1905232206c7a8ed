// How a node tells the draw list that what it shows changed (Node::SetLook). Set by game code at any
// moment, so kept small; the frame's own work is in AppDraw.cpp.
#include <cstring>

#include "engine/App.h"
#include "engine/Node.h"

namespace engine {

void Node::NoteLook(bool reorders) const {
    if (app) app->drawBuilder.Note(*this, reorders);
}

bool Node::SetLookBytes(void* field, const void* value, size_t size, bool reorders) {
    if (std::memcmp(field, value, size) == 0) return false;
    std::memcpy(field, value, size);
    NoteLook(reorders);
    return true;
}

bool Node::SetLook(std::string& field, std::string value, bool reorders) {
    if (field == value) return false;
    field = std::move(value);
    NoteLook(reorders);
    return true;
}

void Node::SetLocalPosition(Vec3 p) { SetLook(localPosition, p); }
void Node::SetLocalScale(Vec3 s) { SetLook(localScale, s); }
void Node::SetLocalRotation(float degrees) { SetLook(localRotation, degrees); }

void DrawListBuilder::Note(const Node& n, bool reorders) {
    if (whole) return;
    if (reorders || n.IsKind(NodeKind::Canvas)) {
        whole = true;
        return;
    }
    if (n.drawStep < steps.size() && steps[n.drawStep].node == &n && !steps[n.drawStep].noted) {
        steps[n.drawStep].noted = true;
        notedSteps.push_back(n.drawStep);
    }
    if (n.canvasStep < rects.size() && rects[n.canvasStep].node == &n && !rects[n.canvasStep].noted) {
        rects[n.canvasStep].noted = true;
        notedRects.push_back(n.canvasStep);
    }
}

}  // namespace engine

/*
 * Keeps the scene tree: ownership of children, moves between parents, world placement, destruction
 * and routines. Each parent owns its children through unique pointers, while a child points back
 * to its parent without owning it. World values are not cached here but worked out by walking up
 * the parents on each call. A node with an app is in a scene; changes to such a node are passed on
 * to the tree helper or the app, while a detached one mostly just records them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/NodeTree.h"

namespace engine {

Node::Node() : life(std::make_shared<char>(0)) {}

Node::Node(std::string n) : name(std::move(n)), life(std::make_shared<char>(0)) {}

Node::~Node() = default;

size_t Node::SiblingIndex() const {
    if (!parent) return 0;
    for (size_t i = 0; i < parent->children.size(); ++i)
        if (parent->children[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& list = parent->children;
    size_t from = SiblingIndex();
    // A too large index means the last place. The index is the final one, counted with the node
    // already taken out: moving A to 2 in A, B, C first leaves B, C and then gives B, C, A.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    NodeTree::Changed(*this);
    std::unique_ptr<Node> self = std::move(list[from]);
    list.erase(list.begin() + long(from));
    list.insert(list.begin() + long(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->children.size() - 1);
}

void Node::DestroyChildren() {
    for (auto& c : children) c->Destroy();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    if (!child) return;
    Node* raw = child.get();
    raw->parent = this;
    NodeTree::Changed(*this);
    children.push_back(std::move(child));
    // The child joins the list first and goes live only if this node is itself in a scene.
    if (app) NodeTree::SetLive(*raw, app);
}

// Ownership passes to the caller, so dropping the result frees the child and its subtree. Its app
// pointer is left as it was; SetParent relies on that to see whether the node was live. A node
// that is not a direct child gives null.
std::unique_ptr<Node> Node::Release(Node* child) {
    auto it = std::find_if(children.begin(), children.end(), [&](auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    NodeTree::Changed(*this);
    std::unique_ptr<Node> out = std::move(*it);
    children.erase(it);
    out->parent = nullptr;
    return out;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (!newParent) {
        if (!app) {
            Log::Warning("SetParent(nullptr) on " + name + ", which is not in a scene");
            return;
        }
        newParent = &app->SceneRoot();
    }
    if (newParent == parent) return;
    // The walk starts at the new parent itself, so moving a node under itself is refused too. Such
    // a loop would cut the subtree off from the tree and make every walk up the parents endless.
    for (Node* p = newParent; p; p = p->parent)
        if (p == this) {
            Log::Error("cannot move " + name + " under its own descendant " + newParent->name);
            return;
        }
    if (!parent) {
        Log::Error("cannot move " + name + ": it is not owned by a parent node");
        return;
    }
    // The world placement must be read before the release, while the old parents still count.
    Affine2 world = WorldMatrix();
    float worldZ = Position().z;
    std::unique_ptr<Node> self = parent->Release(this);
    self->parent = newParent;
    NodeTree::Changed(*newParent);
    newParent->children.push_back(std::move(self));
    if (keepWorldPosition) {
        Affine2 inv;
        // If the new parent's matrix cannot be inverted, the old local values stay and the node
        // may appear elsewhere.
        if (newParent->WorldMatrix().Inverse(inv)) {
            // Undoes the new parent's transform: under an unturned parent at x 10 with scale 2, a
            // node at world x 30 gets local x 10. Depth is only added up, never scaled, so a
            // subtraction is enough.
            Affine2 local = inv * world;
            SetLocalPosition({local.tx, local.ty, worldZ - newParent->Position().z});
            SetLocalRotation(local.RotationDegrees());
            Vec2 s = local.Scale();
            SetLocalScale(Vec3{s.x, s.y, localScale.z});
        }
    }
    App* newApp = newParent->app;
    // Also needed when only the old place was live: a move under a detached parent passes null
    // here.
    if (newApp || app) NodeTree::SetLive(*this, newApp);
}

// Searches depth first, looking into a child's subtree before its next sibling. Skipping a child
// that is hidden or being destroyed skips everything below it as well.
Node* Node::Find(const std::string& wanted, bool includeHidden) const {
    for (auto& c : children) {
        if (c->destroying) continue;
        if (!includeHidden && !c->activeInHierarchy) continue;
        if (c->name == wanted) return c.get();
        if (Node* found = c->Find(wanted, includeHidden)) return found;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    if (app) NodeTree::Refresh(*this);
}

void Node::Destroy() {
    if (destroying) return;
    if (!app) {
        if (parent) {
            parent->Release(this);  // frees this node: a detached subtree has no frame to wait for
            // The node no longer exists here, so nothing on this path may touch a member after the
            // release.
            return;
        }
        Log::Warning("Destroy() on " + name + ", which has no parent and is not in a scene");
        destroying = true;
        return;
    }
    if (!parent || this == &app->SceneRoot() || this == &app->KeptRoot()) {
        Log::Warning("a root node cannot be destroyed");
        return;
    }
    // In a scene the node is marked at once, so Find passes over it, and its removal is left to
    // the app.
    NodeTree::MarkDestroying(*this);
    app->RequestDestroy(*this);
}

Affine2 Node::WorldMatrix() const {
    Affine2 m;
    float z = 0;
    WorldFrame(m, z);
    return m;
}

// Recurses to the root, which overwrites both outputs, then applies each local transform on the
// way back down. The values passed in therefore do not matter.
void Node::WorldFrame(Affine2& matrix, float& z) const {
    Affine2 local = Affine2::Trs(localPosition.XY(), localRotation, {localScale.x, localScale.y});
    if (!parent) {
        matrix = local;
        z = localPosition.z;
        return;
    }
    parent->WorldFrame(matrix, z);
    matrix = matrix * local;
    z += localPosition.z;
}

// Only the parents' frame is applied, because a node's own rotation and scale do not move its
// origin.
Vec3 Node::Position() const {
    if (!parent) return localPosition;
    Affine2 m;
    float z = 0;
    parent->WorldFrame(m, z);
    Vec2 p = m.Apply(localPosition.XY());
    return {p.x, p.y, z + localPosition.z};
}

void Node::SetPosition(Vec3 world) {
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    // One walk up the chain gives the parent's matrix and its world z.
    Affine2 m, inv;
    float z = 0;
    parent->WorldFrame(m, z);
    // Without an inverse no local position can be worked out, so the node stays where it was.
    if (!m.Inverse(inv)) {
        Log::Warning("cannot place " + name + " in world space: its parent has a zero scale");
        return;
    }
    Vec2 p = inv.Apply(world.XY());
    SetLocalPosition({p.x, p.y, world.z - z});
}

// Multiplies the scales axis by axis and leaves rotation out, so unlike the scale read from a
// matrix it keeps the sign of each axis.
Vec3 Node::LossyScale() const {
    Vec3 s = localScale;
    for (Node* p = parent; p; p = p->parent) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

// A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
float Node::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }

// The reverse of Rotation: a world angle of 90 under a parent at 30 stores 60.
void Node::SetRotation(float worldDegrees) { SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees); }

void Node::SetBox(Vec2 size, Vec2 offset) { box = Box{size, offset}; }

// The centre follows the full world matrix, but the box stays upright in the world however the
// node is turned. Absolute values keep mirrored nodes working: a width of 4 at scale -2 reaches 4
// to each side. Points on the border count as inside, and a node without a box contains nothing.
bool Node::BoxContains(Vec2 worldPoint) const {
    if (!box) return false;
    Vec2 center = WorldMatrix().Apply(box->offset);
    Vec3 s = LossyScale();
    float hw = std::fabs(box->size.x * s.x) / 2, hh = std::fabs(box->size.y * s.y) / 2;
    return std::fabs(worldPoint.x - center.x) <= hw && std::fabs(worldPoint.y - center.y) <= hh;
}

RoutineHandle Node::StartRoutine(Routine routine) {
    // A refused start drops the routine and returns an empty handle.
    if (!app || !activeInHierarchy || destroying) {
        Log::Warning("cannot start a routine on " + name + ": it is not shown in a live scene");
        return {};
    }
    return app->Routines().Start(this, std::move(routine), app->FrameCount());
}

void Node::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Node::StopAllRoutines() {
    if (app) app->Routines().StopAll(this);
}

void Node::KeepAcrossScenes() {
    if (!app) {
        Log::Warning("KeepAcrossScenes() on " + name + ", which is not in a scene");
        return;
    }
    // A node deeper under the kept root is still moved to be its direct child, so it no longer
    // depends on the parent it had.
    if (parent != &app->KeptRoot()) SetParent(&app->KeptRoot(), true);
}

}  // namespace engine

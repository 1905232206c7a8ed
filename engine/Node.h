#pragma once
// A scene object. Nodes form a tree owned by the App: a node owns its children, the App owns the
// roots. Lifecycle contract (every hook is called parent before child, in tree order):
//   Awake      once, when the node is first in the live tree and shown in the hierarchy. Nodes made
//              while a scene is being built are all woken after the builder returns.
//   OnEnable   after Awake and whenever it becomes shown in the hierarchy again.
//   Start      once, in the Start step of the next frame (before its first Update).
//   Update(dt) every frame while shown in the hierarchy (and started).
//   OnDisable  whenever it stops being shown in the hierarchy, and before OnDestroy.
//   OnDestroy  at the end of the frame in which Destroy() was called (only if it was woken).
// Hiding a node (or an ancestor) stops the routines it hosts, as destroying it does. Tweens keep
// running on hidden nodes and die with the node. Node memory is only ever freed by the App, in the
// destroy step, so a raw pointer stays valid until the end of the frame in which Destroy() was called;
// keep a Ref<T> to learn whether a node still exists. (A detached subtree, built before it is added
// to a scene, has no frame: Destroy() there frees the node at once.) App::Frame is not re-entrant.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class App;

// The engine's widget kinds, marked by their constructors so the frame's walks tell them apart
// without a dynamic_cast per node.
enum class NodeKind : uint8_t { Rect = 1, Canvas = 2, Image = 4, Text = 8, Sprite = 16 };

class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    size_t ChildCount() const { return children.size(); }
    size_t SiblingIndex() const;
    // Reorders this node among its siblings (later siblings draw over earlier ones).
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Destroy() on every child.
    void DestroyChildren();

    // Adopts child as the last child; it joins the live tree (and is woken) if this node is live.
    template <class T>
    T* AddChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        Adopt(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <class T = Node, class... Args>
    T* CreateChild(std::string childName, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->SetName(std::move(childName));
        return AddChild(std::move(child));
    }
    // Moves this node under newParent (last child). keepWorldPosition keeps its world position,
    // rotation and scale where the new parent's transform allows. nullptr moves it to its scene's root.
    void SetParent(Node* newParent, bool keepWorldPosition = true);

    // First node named name in this node's subtree (self excluded), depth first, in tree order.
    // Nodes waiting for destruction are skipped; hidden nodes only when includeHidden.
    Node* Find(const std::string& name, bool includeHidden = true) const;
    template <class T>
    T* FindAs(const std::string& name, bool includeHidden = true) const {
        return dynamic_cast<T*>(Find(name, includeHidden));
    }
    // First node of type T in this node's subtree, self included.
    template <class T>
    T* FindOfType() {
        if (auto* t = dynamic_cast<T*>(this)) return t;
        for (auto& c : children)
            if (auto* t = c->FindOfType<T>()) return t;
        return nullptr;
    }

    // --- shown / hidden
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    // --- destruction: deferred to the end of the frame, takes the children along.
    void Destroy();
    bool IsDestroying() const { return destroying; }

    // --- transform: local values relative to the parent; world values through the parent chain.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);
    void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }
    float LocalRotation() const { return localRotation; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees);
    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;  // world degrees
    void SetRotation(float worldDegrees);
    // Local → world (x, y); z adds up separately along the chain.
    Affine2 WorldMatrix() const;
    // WorldMatrix() and the world z in one walk up the chain.
    void WorldFrame(Affine2& matrix, float& z) const;

    // --- hit testing: an axis-aligned box in local units (scaled, not rotated) on a layer 0..31.
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }
    void SetBox(Vec2 size, Vec2 offset = {});
    void ClearBox() { box.reset(); }
    bool HasBox() const { return box.has_value(); }
    bool BoxContains(Vec2 worldPoint) const;

    // --- routines hosted by this node (see Routine.h). Starting on a node that is not live and shown
    // logs and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // --- survival across scene changes: moves the node to the App's kept root (a root-level node).
    void KeepAcrossScenes();

    bool IsKind(NodeKind k) const { return (kinds & uint8_t(k)) != 0; }

    // The App of the live tree this node is in; nullptr while detached.
    App* GetApp() const { return app; }
    bool IsLive() const { return app != nullptr; }
    bool IsStarted() const { return started; }

    // Liveness token for Ref<T>; expires when the node's memory is freed.
    std::weak_ptr<void> LifeToken() const { return life; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default body tells the frame that this node's class has no Update of its own, and the
    // frame's Update step leaves it out from then on: an override must not call Node::Update.
    virtual void Update(float) { updates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    void MarkKind(NodeKind k) { kinds |= uint8_t(k); }
    // Every field a frame's drawing reads is set through here: when the value is not the same bit for
    // bit, it is stored and the draw list is told, so a frame in which nothing was told works out
    // nothing again. reorders: the change may add, drop or reorder the list's items (a drawing
    // order, a picture shown or dropped). True when the value changed.
    template <class T>
    bool SetLook(T& field, T value, bool reorders = false) {
        static_assert(std::is_trivially_copyable_v<T>);
        return SetLookBytes(&field, &value, sizeof(T), reorders);
    }
    bool SetLook(std::string& field, std::string value, bool reorders = false);
    void NoteLook(bool reorders = false) const;

private:
    friend class App;
    friend class NodeTree;
    friend class DrawListBuilder;

    bool SetLookBytes(void* field, const void* value, size_t size, bool reorders);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node* child);

    std::string name = "Node";
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    App* app = nullptr;

    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    int layer = 0;
    struct Box { Vec2 size, offset; };
    std::optional<Box> box;
    uint8_t kinds = 0;

    bool activeSelf = true;
    bool activeInHierarchy = false;  // meaningful while live
    bool awoken = false;
    bool enabled = false;  // OnEnable delivered and not yet OnDisable
    bool started = false;
    bool destroying = false;
    bool updates = true;  // until the default Update runs once (see Update)
    mutable uint32_t drawStep = UINT32_MAX;  // its step in the draw list's last world pass, if any
    mutable uint32_t canvasStep = UINT32_MAX;  // its step in the draw list's last canvas pass, if any
    std::shared_ptr<void> life;
};

// A weak reference to a node: Get() is nullptr once the node has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : ptr(node) {
        if (node) token = node->LifeToken();
    }
    T* Get() const { return (ptr && !token.expired()) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when it points at a node that exists and is not waiting for destruction.
    bool Alive() const { return Get() && !ptr->IsDestroying(); }
    void Reset() { ptr = nullptr; token.reset(); }

private:
    T* ptr = nullptr;
    std::weak_ptr<void> token;
};

}  // namespace engine

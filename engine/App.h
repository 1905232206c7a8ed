#pragma once
// The engine's frame loop and the owner of everything in it. One call of Frame(dt) is one frame, made
// by the backend, in this order:
//   1. input: the events reported since the last frame become this frame's input state
//   2. a scene switch requested in an earlier frame: every node not kept across scenes is destroyed,
//      the builder runs, then all its nodes are woken (Awake, OnEnable) before any starts
//   3. Start for nodes that have not started
//   4. widget input (presses, clicks, focus and typing of the canvases), then Update in tree order
//   5. routines resume
//   6. tweens advance and fire completions
//   7. destroys requested in this frame happen (OnDisable, OnDestroy, then freed)
//   8. the draw list is built and handed to the renderer
// Walks take a snapshot of the tree: nodes added during a walk join in the next frame; nodes hidden
// or destroyed during a walk are skipped. A snapshot is kept from frame to frame and collected again
// only once a node was added, removed, moved, reordered, shown or hidden (NodeTree::Changed).
// Nothing here blocks, sleeps or starts a thread.
// Tree order: the scene root's subtree, then the kept root's subtree, each depth first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioChannels.h"
#include "engine/Node.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasWalk.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/DrawListBuilder.h"
#include "engine/Input.h"
#include "engine/NullBackend.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneRegistry.h"
#include "engine/ScriptHooks.h"
#include "engine/TweenRunner.h"

namespace engine {

class Node;
class TextInput;

class App {
public:
    explicit App(Backend backend = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void Frame(float dt);

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    // False (and a log line) for an unknown name. The switch happens at the start of the next frame;
    // a later request before then replaces this one.
    bool LoadSceneAsync(const std::string& name);
    // The active scene's name as registered ("" before the first switch).
    const std::string& ActiveScene() const { return activeScene; }
    bool SceneSwitchPending() const { return !pendingScene.empty(); }
    // Runs after each switch, once the new scene's nodes are awake.
    std::function<void(const std::string&)> onSceneLoaded;

    // --- the tree
    Node& SceneRoot() { return *sceneRoot; }
    Node& KeptRoot() { return *keptRoot; }
    // Creates a node at the scene root (like a scene builder does).
    template <class T = Node, class... Args>
    T* Spawn(std::string name, Args&&... args);
    // First node named name in tree order (scene, then kept), skipping nodes being destroyed.
    Node* FindNode(const std::string& name, bool includeHidden = false) const;
    template <class T>
    T* FindNodeAs(const std::string& name, bool includeHidden = false) const {
        return dynamic_cast<T*>(FindNode(name, includeHidden));
    }
    // Visits every node in tree order (roots excluded) until fn returns false.
    void ForEachNode(const std::function<bool(Node&)>& fn) const;

    // --- input, camera, hit tests
    Input& GetInput() { return input; }
    Camera& MainCamera() { return camera; }
    // Called by the backend when the window's drawable size changes (also sets the camera's).
    void SetScreenSize(int width, int height);
    CanvasFit Fit() const { return fit; }
    // Topmost node shown in the hierarchy with a box on a layer in layerMask containing the point:
    // the highest sorting order if it is a Sprite (others count 0), then the last in tree order.
    Node* HitTest(Vec2 worldPoint, uint32_t layerMask) const;
    // Topmost canvas rectangle taking pointer hits at a screen point, or nullptr.
    RectNode* CanvasHitTest(Vec2 screen) const;
    TextInput* FocusedInput() const;
    void SetFocusedInput(TextInput* input);

    // --- time
    float DeltaTime() const { return deltaTime; }
    double Time() const { return time; }  // seconds of frames so far
    int64_t FrameCount() const { return frame; }
    Clock& GetClock() { return *clock; }
    void SetClock(std::unique_ptr<Clock> c);
    Random& GetRandom() { return random; }

    // --- backend parts and audio
    MusicChannel& Music() { return music; }
    EffectsChannel& Effects() { return effects; }
    Platform& GetPlatform() { return *platform; }
    Renderer& GetRenderer() { return *renderer; }
    // Native size of a picture (asked of the renderer once, then remembered).
    std::optional<PictureSize> MeasurePicture(const std::string& name);
    // The same, as the remembered entry: its name and size stay where they are for the App's life.
    void MeasuredPicture(const std::string& name, const std::string*& key, const std::optional<PictureSize>*& size);
    // The draw list of the last frame.
    const DrawList& LastDrawList() const { return drawList; }

    // What open screens lend to scripts and dumps.
    ScriptHooks& Hooks() { return hooks; }

    RoutineScheduler& Routines() { return routines; }
    TweenRunner& Tweens() { return tweens; }

    // --- used by Node
    void RequestDestroy(Node& node);
    bool Building() const { return building; }
    void QueueAwake(Node& node) { awakeQueue.push_back(&node); }

private:
    friend class Node;
    friend class NodeTree;
    friend class DrawListBuilder;

    NullRenderer nullRenderer;
    NullAudio nullAudio;
    NullPlatform nullPlatform;
    Renderer* renderer;
    AudioOutput* audio;
    Platform* platform;
    MusicChannel music;
    EffectsChannel effects;

    std::unique_ptr<Node> world;  // holds sceneRoot and keptRoot
    Node* sceneRoot = nullptr;
    Node* keptRoot = nullptr;

    SceneRegistry scenes;
    std::string activeScene, pendingScene;
    bool building = false;
    bool startsDue = false;  // a node was shown or woken since the last Start step
    std::vector<Node*> awakeQueue;

    Input input;
    Camera camera;
    CanvasFit fit;
    TextInput* focused = nullptr;
    std::weak_ptr<void> focusedLife;
    std::weak_ptr<void> pressedLife;
    class Selectable* pressed = nullptr;

    ScriptHooks hooks;
    RoutineScheduler routines;
    TweenRunner tweens;
    std::unique_ptr<Clock> clock;
    Random random;
    float deltaTime = 0;
    double time = 0;
    int64_t frame = 0;

    std::vector<std::weak_ptr<void>> destroyTokens;
    std::vector<Node*> destroyQueue;
    // The shown nodes in tree order, both roots included, each as of its version (of treeVersion).
    // The Start and Update steps walk `walk`; the game code they call may change the tree, and so
    // the hit tests and the draw list, which call none, keep their own, `shown`.
    uint64_t treeVersion = 1;
    // Of the changes, those inside a canvas move canvasVersion, the others worldVersion: the draw
    // list's world pass is made again only for the one, its canvas pass for the other (or when the
    // shown canvases are no longer those it was made for).
    uint64_t worldVersion = 1, canvasVersion = 1;
    std::vector<Node*> walk;
    uint64_t walkVersion = 0;
    // The nodes of `walk` whose class has an Update of its own (Node::Update), in tree order;
    // picked again when `walk` was collected again or a node turned out to have none.
    std::vector<Node*> updaters;
    bool updatersDue = true;
    mutable std::vector<Node*> shown;
    mutable std::vector<Canvas*> shownCanvases;  // the canvases of `shown`, in tree order
    mutable uint64_t shownVersion = 0;
    DrawList drawList;
    DrawListBuilder drawBuilder;
    mutable std::vector<Canvas*> hitCanvases;  // reused by the hit tests, which call no game code
    mutable CanvasWalk hitWalk;
    std::map<std::string, std::optional<PictureSize>> pictureSizes;

    void SwitchScene();
    void StartNodes();
    void UpdateNodes(float dt);
    void DispatchWidgetInput();
    void BuildDrawList();
    void DestroyPending();
    void Snapshot();
    void CollectShown(std::vector<Node*>& out) const;
    const std::vector<Node*>& Shown() const;
    const std::vector<Canvas*>& ShownCanvases() const;
};

template <class T, class... Args>
T* App::Spawn(std::string name, Args&&... args) {
    return sceneRoot->CreateChild<T>(std::move(name), std::forward<Args>(args)...);
}

}  // namespace engine

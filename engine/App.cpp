/*
 * Drives a single node tree frame by frame and answers lookups on it. Scene requests and destroys
 * are only noted when made, then carried out at fixed points of Frame, so node pointers held by a
 * running walk outlast the game code it calls. Two cached lists of shown nodes, one for the Start
 * and Update steps and one for hit tests and drawing, are each compared with treeVersion and
 * borrow from each other before the tree is collected again.
 */
#include "engine/App.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTree.h"
#include "engine/Sprite.h"

namespace engine {

// A missing backend part is replaced by its null object, so the three pointers are never null.
// Members are initialised in declaration order: the null objects and audio must stay declared
// before music and effects, which take *audio.
App::App(Backend backend)
    : renderer(backend.renderer ? backend.renderer : &nullRenderer),
      audio(backend.audio ? backend.audio : &nullAudio),
      platform(backend.platform ? backend.platform : &nullPlatform),
      music(*audio),
      effects(*audio),
      clock(std::make_unique<SystemClock>()) {
    world = std::make_unique<Node>("World");
    world->app = this;
    // SwitchScene wakes only the two roots below, so the world node's state is set by hand.
    world->awoken = world->enabled = world->started = world->activeInHierarchy = true;
    sceneRoot = world->CreateChild<Node>("Scene");
    keptRoot = world->CreateChild<Node>("Kept");
    sceneRoot->started = keptRoot->started = true;
    SetScreenSize(720, 1280);
}

App::~App() {
    // Frames of routines may refer to nodes: end them first, then drop the tree without hooks.
    routines.Clear();
    tweens.Clear();
    world.reset();
}

void App::Frame(float dt) {
    ++frame;
    deltaTime = dt;
    time += dt;
    clock->OnFrame(dt);
    input.BeginFrame();
    if (!pendingScene.empty()) SwitchScene();
    StartNodes();
    DispatchWidgetInput();
    UpdateNodes(dt);
    routines.Resume(dt, frame);
    tweens.Advance(dt, frame);
    // Must come before drawing: draw items keep node pointers, so the list is built from the nodes
    // that are left.
    DestroyPending();
    BuildDrawList();
    renderer->Draw(drawList);
}

// --- scenes

void App::RegisterScene(std::string name, SceneBuilder builder) { scenes.Register(std::move(name), std::move(builder)); }

// An unknown name leaves an earlier pending request in place.
bool App::LoadSceneAsync(const std::string& name) {
    const std::string* key = scenes.FindKey(name);
    if (!key) {
        Log::Error("no scene named \"" + name + "\"");
        return false;
    }
    pendingScene = *key;
    return true;
}

void App::SwitchScene() {
    // Taken and cleared before any hook or the builder runs, so a scene they request stays pending
    // for the next frame.
    std::string name = std::move(pendingScene);
    pendingScene.clear();
    const SceneBuilder* builder = scenes.Find(name);
    for (auto& child : sceneRoot->children) child->Destroy();
    // Flushed here rather than at the end of the frame, so the old nodes are gone before the
    // builder adds new ones.
    DestroyPending();
    activeScene = name;
    building = true;
    (*builder)(*this, *sceneRoot);
    building = false;
    NodeTree::WakeAll(*sceneRoot);
    // The builder can reach the kept root through the App, so nodes it added there need waking
    // too.
    NodeTree::WakeAll(*keptRoot);
    if (onSceneLoaded) onSceneLoaded(activeScene);
}

// --- walks

// The shown nodes of the scene and of the kept objects, in tree order.
void App::CollectShown(std::vector<Node*>& out) const {
    out.clear();
    NodeTree::Collect(*sceneRoot, out, false);
    NodeTree::Collect(*keptRoot, out, false);
}

void App::Snapshot() {
    if (walkVersion == treeVersion) return;
    // With treeVersion 7, shownVersion 7 and walkVersion 5, the list is copied instead of walking
    // the tree again.
    if (shownVersion == treeVersion) walk = shown;
    else CollectShown(walk);
    walkVersion = treeVersion;
    updatersDue = true;
}

const std::vector<Node*>& App::Shown() const {
    if (shownVersion == treeVersion) return shown;
    if (walkVersion == treeVersion) shown = walk;
    else CollectShown(shown);
    shownCanvases.clear();
    for (Node* n : shown)
        if (n->IsKind(NodeKind::Canvas)) shownCanvases.push_back(static_cast<Canvas*>(n));
    shownVersion = treeVersion;
    return shown;
}

const std::vector<Canvas*>& App::ShownCanvases() const {
    // Called for its effect: it refills shownCanvases when the tree has changed.
    Shown();
    return shownCanvases;
}

void App::StartNodes() {
    // Only a node that was shown or woken can be waiting for Start: a still tree skips the walk.
    if (!startsDue) return;
    // Cleared before the walk, so a node shown or woken by a Start hook raises it again for the
    // next frame.
    startsDue = false;
    Snapshot();
    for (Node* n : walk) {
        // Checked at each node's turn, since an earlier Start may have hidden or destroyed it.
        if (n->started || !n->awoken || !n->activeInHierarchy || n->destroying) continue;
        n->started = true;
        n->Start();
    }
}

void App::UpdateNodes(float dt) {
    Snapshot();
    if (updatersDue) {
        updatersDue = false;
        updaters.clear();
        for (Node* n : walk)
            if (n->updates) updaters.push_back(n);
    }
    for (Node* n : updaters) {
        if (!n->started || !n->activeInHierarchy || n->destroying) continue;
        n->Update(dt);
        // Only marks the list for rebuilding in a later frame; changing updaters here would break
        // the loop over it.
        if (!n->updates) updatersDue = true;
    }
}

// The two queues run in parallel by index. The token tells whether the raw pointer may still be
// used.
void App::RequestDestroy(Node& node) {
    destroyQueue.push_back(&node);
    destroyTokens.push_back(node.LifeToken());
}

// After 100 rounds whatever is left stays queued for the next call.
void App::DestroyPending() {
    // Hooks may destroy more nodes; those go in the same step.
    for (int round = 0; round < 100 && !destroyQueue.empty(); ++round) {
        std::vector<Node*> nodes;
        std::vector<std::weak_ptr<void>> lives;
        // Swapped out so that hooks can queue more nodes without touching the lists being looped
        // over.
        nodes.swap(destroyQueue);
        lives.swap(destroyTokens);
        // Hooks for the whole batch run before anything in it is freed.
        for (size_t i = 0; i < nodes.size(); ++i)
            if (!lives[i].expired()) NodeTree::DeliverDestroy(*nodes[i]);
        for (size_t i = 0; i < nodes.size(); ++i) {
            // If a parent and its child are both queued, releasing the parent frees the child,
            // whose token then expires and is skipped here.
            if (lives[i].expired() || !nodes[i]->parent) continue;
            routines.StopSubtree(nodes[i]);
            nodes[i]->parent->Release(nodes[i]);  // frees the subtree
        }
    }
}

// --- lookups

Node* App::FindNode(const std::string& name, bool includeHidden) const {
    for (Node* root : {sceneRoot, keptRoot})
        if (Node* n = root->Find(name, includeHidden)) return n;
    return nullptr;
}

void App::ForEachNode(const std::function<bool(Node&)>& fn) const {
    // A local list, so fn may change the tree or call this again without disturbing the loop.
    std::vector<Node*> nodes;
    NodeTree::Collect(*sceneRoot, nodes, true);
    NodeTree::Collect(*keptRoot, nodes, true);
    for (Node* n : nodes) {
        if (n == sceneRoot || n == keptRoot) continue;
        if (!fn(*n)) return;
    }
}

Node* App::HitTest(Vec2 point, uint32_t layerMask) const {
    Node* best = nullptr;
    int bestOrder = 0;
    for (Node* n : Shown()) {
        // The layer bounds keep the shift below within the 32 bits of the mask.
        if (n->destroying || !n->HasBox() || n->layer < 0 || n->layer > 31) continue;
        if (!(layerMask & (1u << n->layer)) || !n->BoxContains(point)) continue;
        int order = n->IsKind(NodeKind::Sprite) ? static_cast<Sprite*>(n)->sortingOrder : 0;
        // Ties go to the later node: orders 2, 5, 5, 3 pick the second 5. Testing best first lets
        // a negative order win when nothing else is hit.
        if (!best || order >= bestOrder) {
            best = n;
            bestOrder = order;
        }
    }
    return best;
}

// --- settings

void App::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("ignored a screen size of " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    camera.SetScreenSize(width, height);
    fit.screenWidth = width;
    fit.screenHeight = height;
}

void App::SetClock(std::unique_ptr<Clock> c) {
    // Null keeps the current clock, so GetClock has one to return.
    if (c) clock = std::move(c);
}

std::optional<PictureSize> App::MeasurePicture(const std::string& name) {
    const std::string* key;
    const std::optional<PictureSize>* size;
    MeasuredPicture(name, key, size);
    return *size;
}

void App::MeasuredPicture(const std::string& name, const std::string*& key, const std::optional<PictureSize>*& size) {
    auto it = pictureSizes.find(name);
    if (it == pictureSizes.end()) {
        auto measured = renderer->MeasurePicture(name);
        if (!measured) Log::Warning("no picture named \"" + name + "\"");
        // A failed measurement is stored as well, so a missing picture is asked for and logged
        // once. Draw steps hold on to these entries, which relies on std::map not moving them when
        // others are added.
        it = pictureSizes.emplace(name, measured).first;
    }
    key = &it->first;
    size = &it->second;
}

}  // namespace engine

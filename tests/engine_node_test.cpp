/*
 * Pins down the life of a node tree by comparing logs of hook calls with the exact sequence
 * expected. Nodes are built in a fresh App and time moves in fixed frames; Recorder nodes append
 * their hooks to a shared log, which is cleared between phases so that an expectation covers one
 * phase. Small node classes that act from inside Update cover changes made while the tree is being
 * walked. Other tests read lookups, transforms, parents and sibling order straight from the nodes.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::Frames;
using enginetest::kFrame;
using enginetest::Recorder;
using Log_ = std::vector<std::string>;

// Awake and OnEnable run inside Spawn and CreateChild, while Start waits for the next frame. There
// both Starts come before the first Update, so A's Update may rely on B having started.
TEST(EngineNode, LifecycleOrderParentFirstAndStartBeforeFirstUpdate) {
    App app;
    Log_ log;
    auto* a = app.Spawn<Recorder>("A", &log);
    a->CreateChild<Recorder>("B", &log);
    EXPECT_EQ(log, (Log_{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    log.clear();
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"A.Start", "B.Start", "A.Update", "B.Update"}));
    log.clear();
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"A.Update", "B.Update"}));
}

// CreateChild under a parent outside the scene wakes nothing; the hooks are held back until
// AddChild hands the whole subtree to the scene root.
TEST(EngineNode, SubtreeBuiltDetachedWakesWhenAdopted) {
    App app;
    Log_ log;
    auto root = std::make_unique<Recorder>(&log);
    root->SetName("R");
    root->CreateChild<Recorder>("C", &log);
    EXPECT_TRUE(log.empty());
    app.SceneRoot().AddChild(std::move(root));
    EXPECT_EQ(log, (Log_{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST(EngineNode, HiddenNodesSkipUpdateAndAwakeUntilShown) {
    App app;
    Log_ log;
    auto* a = app.Spawn<Recorder>("A", &log);
    auto* b = a->CreateChild<Recorder>("B", &log);
    // B is switched off by its own flag first, which is why hiding A logs nothing for B and
    // showing A again leaves B off.
    b->SetActive(false);
    log.clear();
    a->SetActive(false);
    EXPECT_EQ(log, (Log_{"A.OnDisable"}));
    EXPECT_FALSE(b->ActiveInHierarchy());
    log.clear();
    Frames(app, 2);
    EXPECT_TRUE(log.empty());

    auto* late = a->CreateChild<Recorder>("L", &log);
    EXPECT_TRUE(log.empty()) << "a node under a hidden parent is not woken";
    a->SetActive(true);
    EXPECT_EQ(log, (Log_{"A.OnEnable", "L.Awake", "L.OnEnable"}));
    EXPECT_TRUE(late->ActiveInHierarchy());
    EXPECT_FALSE(b->ActiveInHierarchy());
}

TEST(EngineNode, DestroyIsDeferredToEndOfFrameAndTakesChildren) {
    App app;
    Log_ log;
    auto* a = app.Spawn<Recorder>("A", &log);
    auto* b = a->CreateChild<Recorder>("B", &log);
    Ref<Node> ra(a), rb(b);
    app.Frame(kFrame);
    log.clear();

    // Destroy only marks the node: lookup by name stops finding it at once, but its hooks and its
    // release wait for the end of the frame, the parent's hooks before the child's.
    a->Destroy();
    EXPECT_TRUE(ra) << "still there until the end of the frame";
    EXPECT_EQ(app.FindNode("A"), nullptr) << "but no longer found";
    EXPECT_TRUE(log.empty());
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}))
        << "a node waiting for destruction gets no Update";
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(app.SceneRoot().ChildCount(), 0u);
}

// Destroys its victim once, from inside the walk; the pointer is then cleared because the node is
// freed when the frame ends.
class DestroysInUpdate : public Node {
public:
    Node* victim = nullptr;
    std::vector<std::string>* log = nullptr;

protected:
    void Update(float) override {
        if (victim) victim->Destroy();
        victim = nullptr;
        log->push_back("destroyer");
    }
};

TEST(EngineNode, NodeDestroyedDuringWalkIsSkippedLaterInSameWalk) {
    App app;
    Log_ log;
    auto* d = app.Spawn<DestroysInUpdate>("D");
    d->log = &log;
    // Spawned after D, so the walk reaches D first. V.Start still appears because Starts precede
    // the Updates; V.Update is missing because V is already marked when its turn comes.
    auto* v = app.Spawn<Recorder>("V", &log);
    d->victim = v;
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"V.Awake", "V.OnEnable", "V.Start", "destroyer", "V.OnDisable", "V.OnDestroy"}));
}

// The flag limits it to one spawn, so the second frame's log holds only N's hooks.
class SpawnsInUpdate : public Node {
public:
    std::vector<std::string>* log = nullptr;
    bool spawned = false;

protected:
    void Update(float) override {
        if (spawned) return;
        spawned = true;
        GetApp()->Spawn<Recorder>("N", log);
    }
};

TEST(EngineNode, NodeAddedDuringWalkJoinsNextFrame) {
    App app;
    Log_ log;
    app.Spawn<SpawnsInUpdate>("S")->log = &log;
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"N.Awake", "N.OnEnable"}));
    log.clear();
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"N.Start", "N.Update"}));
}

TEST(EngineNode, FindByNameRecursiveSkipsHiddenUnlessAsked) {
    App app;
    auto* panel = app.Spawn<Node>("Panel");
    auto* btn = panel->CreateChild<Node>("Row")->CreateChild<Node>("Btn_Undo");
    EXPECT_EQ(app.FindNode("Btn_Undo"), btn);
    EXPECT_EQ(panel->Find("Btn_Undo"), btn);
    EXPECT_EQ(app.FindNode("btn_undo"), nullptr) << "node names are exact";
    panel->SetActive(false);
    EXPECT_EQ(app.FindNode("Btn_Undo"), nullptr);
    EXPECT_EQ(app.FindNode("Btn_Undo", true), btn);
}

TEST(EngineNode, WorldTransformThroughParentChain) {
    App app;
    auto* p = app.Spawn<Node>("P");
    // For the child, local (1, 0) times scale 2 is (2, 0), turned by 90 degrees is (0, 2), plus
    // the parent's (2, 1) gives (2, 3). Depth stays 0.5, as the scale does not touch z.
    p->SetLocalPosition({2, 1, 0});
    p->SetLocalScale(2);
    p->SetLocalRotation(90);
    auto* c = p->CreateChild<Node>("C");
    c->SetLocalPosition({1, 0, 0.5f});
    Vec3 w = c->Position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    EXPECT_NEAR(w.z, 0.5f, 1e-5);
    EXPECT_NEAR(c->LossyScale().x, 2, 1e-6);
    EXPECT_NEAR(c->Rotation(), 90, 1e-5);

    // The way back: (0, 1) minus (2, 1) is (-2, 0), turned back is (0, 2), divided by scale 2 is
    // local (0, 1).
    c->SetPosition({0, 1, 0});
    EXPECT_NEAR(c->LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(c->LocalPosition().y, 1, 1e-5);
}

TEST(EngineNode, SetParentKeepsWorldPositionOrLocal) {
    App app;
    auto* a = app.Spawn<Node>("A");
    a->SetLocalPosition({5, 0, 0});
    auto* b = app.Spawn<Node>("B");
    b->SetLocalPosition({1, 1, 0});
    // With true the world position is kept, so local x becomes 1 - 5 = -4. With false the local
    // value is kept, and -4 becomes the world x under the scene root, which a null parent stands
    // for.
    b->SetParent(a, true);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_NEAR(b->Position().x, 1, 1e-5);
    EXPECT_NEAR(b->LocalPosition().x, -4, 1e-5);
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->Parent(), &app.SceneRoot());
    EXPECT_NEAR(b->Position().x, -4, 1e-5);

    a->SetParent(b);  // fine: a is not b's descendant any more
    EXPECT_EQ(a->Parent(), b);
    b->SetParent(a);  // refused: would make a cycle
    EXPECT_EQ(b->Parent(), &app.SceneRoot());
}

TEST(EngineNode, MovingUnderHiddenParentDisables) {
    App app;
    Log_ log;
    auto* hidden = app.Spawn<Node>("H");
    hidden->SetActive(false);
    auto* r = app.Spawn<Recorder>("R", &log);
    log.clear();
    r->SetParent(hidden);
    EXPECT_EQ(log, (Log_{"R.OnDisable"}));
}

TEST(EngineNode, SiblingOrderCanBeChanged) {
    App app;
    auto* p = app.Spawn<Node>("P");
    auto* a = p->CreateChild<Node>("A");
    auto* b = p->CreateChild<Node>("B");
    auto* c = p->CreateChild<Node>("C");
    // From A, B, C the order becomes B, C, A, then C, B, A, then C, A, B: index 99 is clamped to
    // the last place.
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(p->Child(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(p->Child(0), c);
    b->SetSiblingIndex(99);
    EXPECT_EQ(p->Child(2), b);
    EXPECT_EQ(b->SiblingIndex(), 2u);
    p->DestroyChildren();
    app.Frame(kFrame);
    EXPECT_EQ(p->ChildCount(), 0u);
}

namespace {

// Makes one change of the tree in its first Update.
class ChangesInUpdate : public Node {
public:
    std::function<void()> change;

protected:
    void Update(float) override {
        if (change) change();
        // Reset only after the call has returned, since assigning null destroys the stored
        // callable.
        change = nullptr;
    }
};

}  // namespace

// Among them, plain nodes (no Update of their own), which the Update step leaves out.
TEST(EngineNode, TreeChangedDuringUpdateIsWalkedAsItIsInTheNextFrame) {
    struct Nodes {
        Recorder *a, *b, *c, *hidden;
        Node* plain;
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&, Log_&)> change;
        Log_ sameFrame, nextFrame;
    };
    // X is walked first, so its change lands before A, B and C have had their turn. sameFrame
    // shows that the walk keeps its old order, except that hidden or destroyed nodes drop out and
    // newcomers wait; nextFrame shows the new tree order. H needs a Start there because it was
    // hidden before its first frame.
    const std::vector<Case> cases = {
        {"reordered", [](Nodes& n, Log_&) { n.c->SetAsFirstSibling(); },
         {"A.Update", "B.Update", "C.Update"}, {"C.Update", "A.Update", "B.Update"}},
        {"moved", [](Nodes& n, Log_&) { n.a->SetParent(n.c); },
         {"A.Update", "B.Update", "C.Update"}, {"B.Update", "C.Update", "A.Update"}},
        {"hidden", [](Nodes& n, Log_&) { n.b->SetActive(false); },
         {"B.OnDisable", "A.Update", "C.Update"}, {"A.Update", "C.Update"}},
        {"shown", [](Nodes& n, Log_&) { n.hidden->SetActive(true); },
         {"H.OnEnable", "A.Update", "B.Update", "C.Update"},
         {"H.Start", "A.Update", "B.Update", "C.Update", "H.Update"}},
        {"added", [](Nodes& n, Log_& log) { n.a->CreateChild<Recorder>("N", &log); },
         {"N.Awake", "N.OnEnable", "A.Update", "B.Update", "C.Update"},
         {"N.Start", "A.Update", "N.Update", "B.Update", "C.Update"}},
        {"destroyed", [](Nodes& n, Log_&) { n.b->Destroy(); },
         {"A.Update", "C.Update", "B.OnDisable", "B.OnDestroy"}, {"A.Update", "C.Update"}},
        {"moved across scenes", [](Nodes& n, Log_&) { n.a->KeepAcrossScenes(); },
         {"A.Update", "B.Update", "C.Update"}, {"B.Update", "C.Update", "A.Update"}},
        {"added under a plain node", [](Nodes& n, Log_& log) { n.plain->CreateChild<Recorder>("N", &log); },
         {"N.Awake", "N.OnEnable", "A.Update", "B.Update", "C.Update"},
         {"N.Start", "A.Update", "N.Update", "B.Update", "C.Update"}},
        {"moved under a plain node", [](Nodes& n, Log_&) { n.c->SetParent(n.plain); },
         {"A.Update", "B.Update", "C.Update"}, {"A.Update", "C.Update", "B.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        App app;
        Log_ log;
        auto* changer = app.Spawn<ChangesInUpdate>("X");
        Recorder* a = app.Spawn<Recorder>("A", &log);
        Node* plain = app.Spawn("P");
        Recorder* b = app.Spawn<Recorder>("B", &log);
        app.Spawn("Q");
        // Braced initializers are evaluated left to right, so C is spawned before H and the order
        // is X, A, P, B, Q, C, H.
        Nodes n{a, b, app.Spawn<Recorder>("C", &log), app.Spawn<Recorder>("H", &log), plain};
        n.hidden->SetActive(false);
        // Lets the visible nodes start, so that a Start in the log can only come from H or a newly
        // added node.
        Frames(app, 2);
        log.clear();
        changer->change = [&] { k.change(n, log); };
        app.Frame(kFrame);
        EXPECT_EQ(log, k.sameFrame);
        log.clear();
        app.Frame(kFrame);
        EXPECT_EQ(log, k.nextFrame);
    }
}

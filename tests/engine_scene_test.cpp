/*
 * Covers the change of scenes: a builder is registered under a name, LoadSceneAsync only notes the
 * request, and the next Frame makes the switch, waking the new nodes before it starts and updates
 * them. Tests therefore run a frame after a request before they look at the result. Nodes marked
 * with KeepAcrossScenes stay, with their children; routines and script hooks go with the nodes
 * that own them. The last test makes nodes from a Template instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Template.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::Frames;
using enginetest::kFrame;
using enginetest::Recorder;
using Log_ = std::vector<std::string>;

namespace {

// Looks its sibling up in Awake: only works if the whole scene exists by then.
class FindsSibling : public Node {
public:
    Node* found = nullptr;

protected:
    void Awake() override { found = GetApp()->FindNode("Second"); }
};

// The builders run later, at the switch, and write through the captured reference, so log must
// still exist then.
void RegisterTwo(App& app, Log_& log) {
    app.RegisterScene("GamePlay", [&log](App&, Node& root) {
        root.CreateChild<Recorder>("G1", &log)->CreateChild<Recorder>("G2", &log);
        root.CreateChild<Recorder>("G3", &log);
    });
    app.RegisterScene("Home", [&log](App&, Node& root) { root.CreateChild<Recorder>("H1", &log); });
}

}  // namespace

TEST(EngineScene, NamesMatchWithoutRegardToCase) {
    App app;
    Log_ log;
    RegisterTwo(app, log);
    for (const char* name : {"GamePlay", "gameplay", "GAMEPLAY", "gAmEpLaY"}) {
        EXPECT_TRUE(app.LoadSceneAsync(name)) << name;
        app.Frame(kFrame);
        EXPECT_EQ(app.ActiveScene(), "GamePlay") << "the registered spelling is reported";
    }
    // An unknown name returns false and leaves no request pending; a space counts as a difference
    // where case does not.
    EXPECT_FALSE(app.LoadSceneAsync("Game Play"));
    EXPECT_FALSE(app.SceneSwitchPending());
}

TEST(EngineScene, SwitchHappensAtStartOfNextFrameAndWakesAllBeforeStartingAny) {
    App app;
    Log_ log;
    RegisterTwo(app, log);
    app.LoadSceneAsync("GamePlay");
    EXPECT_TRUE(log.empty()) << "nothing happens until the next frame";
    app.Frame(kFrame);
    EXPECT_EQ(log, (Log_{"G1.Awake", "G1.OnEnable", "G2.Awake", "G2.OnEnable", "G3.Awake", "G3.OnEnable",
                         "G1.Start", "G2.Start", "G3.Start", "G1.Update", "G2.Update", "G3.Update"}));
}

TEST(EngineScene, AwakeSeesTheWholeNewScene) {
    App app;
    FindsSibling* first = nullptr;
    // First is created before Second, so its lookup in Awake succeeds only if waking waits until
    // the builder is done.
    app.RegisterScene("S", [&](App&, Node& root) {
        first = root.CreateChild<FindsSibling>("First");
        root.CreateChild<Node>("Second");
    });
    app.LoadSceneAsync("s");
    app.Frame(kFrame);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->found, nullptr);
}

TEST(EngineScene, ChangeKeepsOnlySurvivingNodes) {
    App app;
    Log_ log;
    RegisterTwo(app, log);
    Recorder* keeper = nullptr;
    app.RegisterScene("Start", [&](App&, Node& root) {
        keeper = root.CreateChild<Recorder>("Keeper", &log);
        keeper->CreateChild<Node>("KeeperChild");
        root.CreateChild<Recorder>("Temp", &log);
    });
    app.LoadSceneAsync("Start");
    app.Frame(kFrame);
    // Marked once, the keeper survives both changes below.
    keeper->KeepAcrossScenes();
    Ref<Node> keep(keeper);
    log.clear();

    app.LoadSceneAsync("GamePlay");
    app.Frame(kFrame);
    EXPECT_TRUE(keep);
    EXPECT_EQ(app.FindNode("Temp", true), nullptr);
    EXPECT_NE(app.FindNode("KeeperChild"), nullptr) << "a kept node keeps its children";
    // The old scene's closing hooks come before the new scene's first Awake.
    EXPECT_EQ(log[0], "Temp.OnDisable");
    EXPECT_EQ(log[1], "Temp.OnDestroy");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Keeper.Start"), 0) << "not started twice";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Keeper.Update"), 1);

    app.LoadSceneAsync("Home");
    app.Frame(kFrame);
    EXPECT_EQ(app.FindNode("G1", true), nullptr);
    EXPECT_NE(app.FindNode("H1"), nullptr);
    EXPECT_TRUE(keep);
}

TEST(EngineScene, RequestDuringFrameSwitchesNextFrameAndLastRequestWins) {
    App app;
    Log_ log;
    RegisterTwo(app, log);
    class Requester : public Node {
    protected:
        void Update(float) override {
            // Asked for in the middle of a frame, so A is still the active scene after it and the
            // switch is left pending.
            if (!asked) GetApp()->LoadSceneAsync("Home");
            asked = true;
        }
        bool asked = false;
    };
    app.RegisterScene("A", [](App&, Node& root) { root.CreateChild<Requester>("Req"); });
    app.LoadSceneAsync("A");
    app.Frame(kFrame);
    EXPECT_EQ(app.ActiveScene(), "A");
    EXPECT_TRUE(app.SceneSwitchPending());
    // These two requests replace the one made in Update; the last one, Home, wins.
    app.LoadSceneAsync("GamePlay");
    app.LoadSceneAsync("Home");
    app.Frame(kFrame);
    EXPECT_EQ(app.ActiveScene(), "Home");
}

TEST(EngineScene, RoutinesAndTweensOfTheOldSceneEnd) {
    App app;
    int resumed = 0;
    app.RegisterScene("A", [&](App&, Node& root) {
        auto* n = root.CreateChild<Node>("N");
        // The lambda captures nothing and takes the counter as a parameter: captures would live in
        // the closure, a temporary that is gone when the coroutine resumes, while parameters are
        // kept in the coroutine's own frame.
        n->StartRoutine([](int& r) -> Routine {
            co_await Wait(0.5f);
            ++r;
        }(resumed));
    });
    app.RegisterScene("B", [](App&, Node&) {});
    app.LoadSceneAsync("A");
    app.Frame(kFrame);
    app.LoadSceneAsync("B");
    Frames(app, 60);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST(EngineScene, ScriptHooksLapseWithTheirScreen) {
    App app;
    app.RegisterScene("Board", [](App& a, Node& root) {
        auto* controller = root.CreateChild<Node>("Controller");
        // Both hooks are tied to the controller node. When the change to Home removes it, the
        // locator finds nothing and the dump section disappears, with no call to unset them.
        a.Hooks().SetCellLocator(*controller, [](int r, int c) -> std::optional<CellPoint> {
            if (r < 0 || c < 0) return std::nullopt;
            // The column gives x and the row gives y: LocateCell(2, 1) is (1 * 10, 2 * 10) = (10,
            // 20).
            return CellPoint{{float(c * 10), float(r * 10)}, 10};
        });
        a.Hooks().SetDumpSection(*controller, "gameplay", [] { return nlohmann::ordered_json{{"step", 3}}; });
    });
    app.RegisterScene("Home", [](App&, Node&) {});
    app.LoadSceneAsync("Board");
    app.Frame(kFrame);
    ASSERT_TRUE(app.Hooks().LocateCell(2, 1));
    EXPECT_EQ(app.Hooks().LocateCell(2, 1)->screen, (Vec2{10, 20}));
    EXPECT_FALSE(app.Hooks().LocateCell(-1, 0));
    EXPECT_EQ(app.Hooks().DumpSections().at("gameplay")["step"], 3);
    app.LoadSceneAsync("Home");
    app.Frame(kFrame);
    EXPECT_FALSE(app.Hooks().LocateCell(2, 1));
    EXPECT_TRUE(app.Hooks().DumpSections().empty());
}

TEST(EngineScene, TemplatesMakeFreshInstances) {
    App app;
    // The factory runs anew for each Instantiate, so the two effects are separate nodes. With a
    // position the instance goes under the scene root; a Template without a factory yields null.
    Template<Node> effect([] {
        auto n = std::make_unique<Node>("Smoke");
        n->CreateChild<Node>("Puff");
        return n;
    });
    Node* a = effect.Instantiate(app, {1, 2, 0});
    Node* b = effect.Instantiate(app, {1, 2, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &app.SceneRoot());
    EXPECT_EQ(a->Position(), (Vec3{1, 2, 0}));
    EXPECT_NE(a->Find("Puff"), nullptr);
    Template<Node> empty;
    EXPECT_EQ(empty.Instantiate(app.SceneRoot()), nullptr);
}

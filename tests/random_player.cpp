#include "tests/random_player.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/TitleScene.h"
#include "backends/headless/HeadlessBackend.h"
#include "board/PopupShow.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/FileStore.h"
#include "engine/Selectable.h"
#include "services/AdFullScreen.h"
#include "services/AdNetwork.h"
#include "services/GoogleMobilAdsController.h"
#include "shell/Velk_Lib.h"
#include "settings/Setting.h"
#include "launch/StartUp.h"
#include "tests/cell_pictures.h"
#include "tests/store_memory_disk.h"

namespace randomplayer {
namespace {

const char* const kSaveFile = "/saves/prefs.json";
std::string resources = std::string(FL_BIN_DIR) + "/Resources";
const char* const kDirections[] = {"left", "top", "right", "bottom"};
// Store operations a "disk" input fails once: the game goes on, and nothing it stored is lost.
const char* const kDiskOps[] = {"create", "write", "flush", "rename"};
constexpr int kLevels = 383;
constexpr int kPopupTolerance = 90;    // frames a popup may be shown apart from the state (its tweens)
constexpr int kPictureTolerance = 30;  // frames pictures may lag behind the kinds once pieces arrived
constexpr int kHomeSteps = 8;          // presses of the way home
constexpr int kPaidWindow = 600;       // frames after a press in which a reward may arrive

// What the seed decides before the first input: the save, the clock, the game's random draws.
struct Start {
    bool fresh = true;
    int levelCurrent = 0, coins = 0, hints = 0;
    engine::DateTime clock;
    std::uint64_t gameSeed = 1;
};

Start StartOf(std::uint64_t seed) {
    std::mt19937_64 r(seed);
    Start s;
    s.fresh = r() % 3 == 0;
    s.levelCurrent = static_cast<int>(r() % (kLevels + 1));
    s.coins = static_cast<int>(r() % 40);
    s.hints = static_cast<int>(r() % 8);
    s.clock = engine::DateTime::FromFields(2026, 1, 1) + engine::TimeSpan::FromSeconds(static_cast<double>(r() % (365 * 86400)));
    s.gameSeed = r();
    return s;
}

void SeedSave(MemoryDisk& disk, const Start& s) {
    if (s.fresh) return;
    engine::FileStore store(kSaveFile, [](const std::string&) {}, disk);
    store.SetDeferred(true);
    store.SetInt(Setting::KEY_FIRST_APP, 1);
    store.SetInt(Setting::HELP_GAME, 0);
    store.SetInt(Setting::LEVEL_CURRENT, s.levelCurrent);
    store.SetInt(Setting::COIN_CURRENT, s.coins);
    store.SetInt(Setting::HINT, s.hints);
    store.SetString(Setting::TIME_QUEST, (s.clock - engine::TimeSpan::FromSeconds(5 * 3600)).Format());
    store.Commit();
}

bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }

// The rewarded video on the screen, if one is.
const AdFullScreen* ShownVideo() {
    const Velk_Lib* hub = Velk_Lib::velk_Lib;
    const AdNetwork* network = hub && hub->googleMobileAdsController ? hub->googleMobileAdsController->Network() : nullptr;
    const AdFullScreen* cover = network ? network->ShownCover() : nullptr;
    return cover && cover->Countdown() ? cover : nullptr;
}

// The promises, checked after every frame.
class Checker {
public:
    std::string failure;
    std::int64_t frame = 0;
    std::int64_t lastPress = -1'000'000;
    int levelsSolved = 0;
    int videos = 0, videosClosedEarly = 0;

    void AfterFrame(engine::App& app, const engine::KeyValueStore& store) {
        ++frame;
        if (!failure.empty()) return;
        const std::string scene = app.ActiveScene();
        GamePlayController* board = scene == "GamePlay" ? GamePlayController::gamePlayController : nullptr;
        CountVideos();
        CheckCounters(store, board);
        if (board) {
            CheckSolve(*board, store);
            CheckPopups(*board);
            CheckPictures(*board);
        } else {
            popupFrames = pictureFrames = 0;
            solvedBoard = nullptr;
        }
        if (!failure.empty()) failure = "frame " + std::to_string(frame) + " on " + scene + ": " + failure;
    }

    // After a write the disk refused twice (the write and the retry at exit), a launch reads the last
    // values that reached the disk: they are the baseline from then on.
    void Rebase() { started = false; }

private:
    bool started = false;
    int coin = 0, hint = 0, levelCurrent = 0, firstApp = 0;
    int popupFrames = 0, pictureFrames = 0;
    const GamePlayController* solvedBoard = nullptr;
    int solvedLevel = 0;

    const AdFullScreen* lastVideo = nullptr;
    int videoFrames = 0;

    // Rewarded videos seen, and those closed before their countdown ended (a watched one closes
    // itself in the frame its countdown ends).
    void CountVideos() {
        const AdFullScreen* video = ShownVideo();
        if (video != lastVideo) {
            if (lastVideo && videoFrames < AdNetwork::Settings{}.rewardSeconds * 60 - 1) ++videosClosedEarly;
            if (video) ++videos;
            videoFrames = 0;
        }
        lastVideo = video;
        if (video) ++videoFrames;
    }

    static bool OneOf(int delta, std::initializer_list<int> allowed) {
        for (int a : allowed)
            if (delta == a) return true;
        return false;
    }

    void CheckCounters(const engine::KeyValueStore& store, const GamePlayController* board) {
        const int newCoin = store.GetInt(Setting::COIN_CURRENT, 0), newHint = store.GetInt(Setting::HINT, 0);
        const int newLevel = store.GetInt(Setting::LEVEL_CURRENT, 0), newFirstApp = store.GetInt(Setting::KEY_FIRST_APP, 0);
        if (started && newFirstApp == firstApp) {
            const bool pressed = frame - lastPress <= kPaidWindow, justPressed = frame - lastPress <= 30;
            const int dc = newCoin - coin, dh = newHint - hint;
            if (dc < 0 && !(dc == -1 && board && justPressed))
                failure = "coins went from " + std::to_string(coin) + " to " + std::to_string(newCoin) + " with no undo";
            // Rewards: 5 or 10 coins, 1 or 5 hints; two may land in one frame (a video and a share).
            if (dc > 0 && !(OneOf(dc, {5, 10, 15, 20}) && pressed))
                failure = "coins went from " + std::to_string(coin) + " to " + std::to_string(newCoin) + " with no reward";
            if (dh < 0 && !(dh == -1 && board && justPressed))
                failure = "hints went from " + std::to_string(hint) + " to " + std::to_string(newHint) + " with no hint";
            if (dh > 0 && !(OneOf(dh, {1, 2, 5, 6, 10}) && pressed))
                failure = "hints went from " + std::to_string(hint) + " to " + std::to_string(newHint) + " with no reward";
            if (newLevel < levelCurrent)
                failure = "\"level_current\" fell from " + std::to_string(levelCurrent) + " to " + std::to_string(newLevel);
        }
        if (newCoin < 0 || newHint < 0) failure = "coins " + std::to_string(newCoin) + ", hints " + std::to_string(newHint);
        if (newLevel < 0 || newLevel > kLevels) failure = "\"level_current\" is " + std::to_string(newLevel);
        started = true;
        coin = newCoin;
        hint = newHint;
        levelCurrent = newLevel;
        firstApp = newFirstApp;
    }

    // The level index is taken when the board becomes solved: the completion popup's buttons set
    // the screen's level to the one they open while the solved board is still up.
    void CheckSolve(const GamePlayController& board, const engine::KeyValueStore& store) {
        // Past the last level the screen has no board ("Coming Soon..."): nothing there is solved.
        if (!board.listCellActive.empty() && board.CheckGameComplete() && !board.isComplete)
            failure = "a solved board is not counted as solved";
        if (!board.isComplete) return;
        if (solvedBoard != &board) {
            ++levelsSolved;
            solvedBoard = &board;
            solvedLevel = board.numberLevel;
        }
        const int stored = store.GetInt(Setting::LEVEL_CURRENT, 0);
        if (stored <= solvedLevel)
            failure = "level index " + std::to_string(solvedLevel) + " is solved, but \"level_current\" is " +
                      std::to_string(stored);
    }

    void CheckPopups(const GamePlayController& board) {
        const std::pair<const engine::Node*, PopupShow> popups[] = {{board.rtExit, PopupShow::popup_pause},
                                                                    {board.rtPopupComplete, PopupShow::popup_complete},
                                                                    {board.rtPopupRate, PopupShow::popup_rate}};
        int shown = 0;
        bool matches = true;
        for (const auto& [node, state] : popups) {
            shown += Shown(node);
            matches = matches && Shown(node) == (board.popupShow == state);
        }
        popupFrames = matches && shown <= 1 ? 0 : popupFrames + 1;
        if (popupFrames > kPopupTolerance) {
            failure = "popup state " + std::to_string(static_cast<int>(board.popupShow)) + " with the exit popup " +
                      (Shown(board.rtExit) ? "shown" : "hidden") + ", completion popup " +
                      (Shown(board.rtPopupComplete) ? "shown" : "hidden") + ", rate popup " +
                      (Shown(board.rtPopupRate) ? "shown" : "hidden");
        }
    }

    void CheckPictures(const GamePlayController& board) {
        std::string wrong = cellpictures::AllArrived(board) ? cellpictures::Mismatches(board) : std::string();
        pictureFrames = wrong.empty() ? 0 : pictureFrames + 1;
        if (pictureFrames > kPictureTolerance) failure = "pictures do not match the kinds at" + wrong;
    }
};

// Steps the backend, commits the frame's writes as the run loop does, then checks.
class CheckingDriver : public backends::FrameDriver {
public:
    CheckingDriver(backends::FrameDriver& inner, engine::KeyValueStore& store, Checker& checker)
        : inner(inner), store(store), checker(checker) {}
    bool Step(engine::App& app) override {
        const bool going = inner.Step(app);
        store.Commit();
        checker.AfterFrame(app, store);
        return going;
    }
    bool Screenshot(engine::App& app, const std::string& path, std::string& error) override {
        return inner.Screenshot(app, path, error);
    }

private:
    backends::FrameDriver& inner;
    engine::KeyValueStore& store;
    Checker& checker;
};

// One launch of the game over the save on `disk`, as the program makes it.
class Game {
public:
    Game(const Start& start, engine::DateTime now, MemoryDisk& disk, const std::string& saveDir, Checker& checker)
        : store(kSaveFile, [](const std::string&) {}, disk),
          backend(resources, 720, 1280),
          app(backend.Parts()),
          driver(backend, store, checker) {
        store.SetDeferred(true);
        backend.Attach(app);
        auto simClock = std::make_unique<engine::SimClock>(now);
        clock = simClock.get();
        app.SetClock(std::move(simClock));
        app.GetRandom().Seed(start.gameSeed);
        Setting::ResetRunTime();
        const StartUpOptions options{.resourcesDir = resources, .saveDir = saveDir, .seed = start.gameSeed};
        app::TitleScreen::Register(app);
        StartUp::Launch(app, store, options);
        StartUp::RegisterScreens(app);
        app.LoadSceneAsync(StartUp::FirstScene(options));
        runner = std::make_unique<app::ScriptRunner>(app, driver, store, clock);
        runner->Frames(1);
    }
    // Ends the launch as the program does (a last commit, then the store's last-chance write); false
    // when the disk refused to take what the store holds, so the next launch may find older values.
    bool Close() {
        store.Commit();
        if (store.Unsaved()) {
            store.SetDeferred(false);
            store.Flush();
        }
        return !store.Unsaved();
    }

    // Runs one script line; a command that cannot be done now (no such button, no board) does nothing.
    void Do(const std::string& line) {
        const Result<app::Script> parsed = app::ParseScript(line, "random");
        std::string error;
        if (parsed) runner->Run(parsed.Value(), "random", error);
    }

    engine::FileStore store;
    backends::HeadlessBackend backend;
    engine::App app;
    CheckingDriver driver;
    engine::SimClock* clock = nullptr;
    std::unique_ptr<app::ScriptRunner> runner;
};

void ShownButtons(const engine::Node& node, std::vector<std::string>& names) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* button = dynamic_cast<const engine::Selectable*>(&node); button && button->IsClickable() && !node.Name().empty())
        names.push_back(node.Name());
    for (const auto& child : node.Children()) ShownButtons(*child, names);
}

// The swipe of the stored solution's first step whose block is still unplayed.
std::string SolutionStep(const GamePlayController& board) {
    for (const IndexHelp& step : board.level.listHelp) {
        if (step.IsBlank()) continue;
        for (const Cell* c : board.listCellActive)
            if (c->row == step.index.row && c->column == step.index.column && !c->isActived)
                return "swipe " + std::to_string(c->row) + " " + std::to_string(c->column) + " " +
                       kDirections[static_cast<int>(step.dir) & 3];
    }
    return "frames 1";
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : r(seed ^ 0x9e3779b97f4a7c15ull) {}

    std::string Next(Game& game, std::size_t index) {
        if (index % 1000 == 999) return "home";
        if (ShownVideo() && Below(3) == 0) return "frames 360";  // watched to its end
        GamePlayController* board =
            game.app.ActiveScene() == "GamePlay" ? GamePlayController::gamePlayController : nullptr;
        const int pick = Below(1000);  // per mille
        if (board && pick < 250) return SolutionStep(*board);
        if (board && pick < 350)
            return "swipe " + std::to_string(Below(board->row + 1)) + " " + std::to_string(Below(board->column + 1)) +
                   " " + kDirections[Below(4)];
        if (board && pick < 380) return "tap " + std::to_string(Below(board->row + 1)) + " " + std::to_string(Below(board->column + 1));
        if (pick < 620) {
            std::vector<std::string> names;
            ShownButtons(game.app.SceneRoot(), names);
            ShownButtons(game.app.KeptRoot(), names);
            if (!names.empty()) return "click " + names[Below(static_cast<int>(names.size()))];
        }
        if (pick < 670) return "back";
        if (pick < 690) {
            const char* keys[] = {"left", "up", "right", "down", "enter", "space", "escape", "ctrl+z", "u", "r", "h"};
            return std::string("key ") + keys[Below(11)];
        }
        if (pick < 710)
            return "drag " + std::to_string(Below(720)) + " " + std::to_string(Below(1280)) + " " +
                   std::to_string(Below(720)) + " " + std::to_string(Below(1280));
        if (pick < 740) {
            const int spans[] = {60, 3600, 6 * 3600 - 1, 6 * 3600, 86400, 3 * 86400};
            return std::string("clock ") + (Below(3) == 0 ? "-" : "+") + std::to_string(spans[Below(6)]);
        }
        if (pick < 745) return "relaunch";
        if (pick < 750) return std::string("disk ") + kDiskOps[Below(4)];
        const int roll = Below(100);
        const int frames = roll < 70 ? 1 + Below(10) : roll < 95 ? 11 + Below(80) : 240 + Below(1000);
        return "frames " + std::to_string(frames);
    }

private:
    int Below(int n) { return static_cast<int>(r() % static_cast<std::uint64_t>(n)); }
    std::mt19937_64 r;
};

class Player {
public:
    explicit Player(std::uint64_t seed) : start(StartOf(seed)) {
        static int players = 0;
        saveDir = (std::filesystem::temp_directory_path() /
                   ("fl_random_player_" + std::to_string(::getpid()) + "_" + std::to_string(++players))).string();
        std::filesystem::create_directories(saveDir);
        SeedSave(disk, start);
        game = std::make_unique<Game>(start, start.clock, disk, saveDir, checker);
    }
    ~Player() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(saveDir, ignored);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays one input; false once a promise is broken.
    bool Play(const std::string& input) {
        if (input == "relaunch") {
            Relaunch();
        } else if (input.starts_with("disk ")) {
            const MemoryDisk::Op ops[] = {MemoryDisk::Op::Create, MemoryDisk::Op::Write, MemoryDisk::Op::Sync,
                                          MemoryDisk::Op::Rename};
            for (int i = 0; i < 4; ++i)
                if (input.substr(5) == kDiskOps[i]) disk.Arm({ops[i], 1, false});
        } else if (input == "home") {
            WalkHome();
        } else {
            if (!input.starts_with("frames") && !input.starts_with("clock")) checker.lastPress = checker.frame;
            game->Do(input);
            if (game->runner->Ended()) Relaunch();
        }
        return checker.failure.empty();
    }

    void WithGame(const std::function<void(Game&)>& use) { use(*game); }

    Outcome Result(std::size_t inputs) const {
        Outcome o;
        o.failed = !checker.failure.empty();
        o.what = checker.failure;
        o.inputs = inputs;
        o.frames = checker.frame;
        o.relaunches = relaunches;
        o.levelsSolved = checker.levelsSolved;
        o.videos = checker.videos;
        o.videosClosedEarly = checker.videosClosedEarly;
        o.homeWalks = homeWalks;
        return o;
    }

private:
    void Relaunch() {
        const engine::DateTime now = game->clock->Now();
        if (!game->Close()) checker.Rebase();
        game.reset();
        game = std::make_unique<Game>(start, now, disk, saveDir, checker);
        ++relaunches;
    }

    // The back key, the exit popup's Yes where the back key opens it, and the buttons that end what
    // the back key does not (a full-screen ad's close, a notice's OK, the help panel's OK, which stays
    // up over the next screen when Play is pressed under it) lead home in a few presses.
    void WalkHome() {
        ++homeWalks;
        for (int press = 0; press <= kHomeSteps; ++press) {
            engine::App& app = game->app;
            if (app.ActiveScene() == "Home" && !app.SceneSwitchPending()) return;
            GamePlayController* board = app.ActiveScene() == "GamePlay" ? GamePlayController::gamePlayController : nullptr;
            if (board && board->TutorialPending()) return;  // the tutorial holds the back key until it is done
            if (press == kHomeSteps) break;
            checker.lastPress = checker.frame;
            if (Shown(app.FindNode("BtnCloseAd"))) game->Do("click BtnCloseAd");
            else if (Shown(app.FindNode("BtnOK"))) game->Do("click BtnOK");
            else if (Shown(app.FindNode("HideTutorial"))) game->Do("click HideTutorial");
            else if (board && board->popupShow == PopupShow::popup_pause) game->Do("click Btn_Yes_Exit");
            else game->Do("back");
            game->Do("frames 90");
            if (game->runner->Ended()) Relaunch();
        }
        checker.failure = "the way home took more than " + std::to_string(kHomeSteps) + " presses; still on " +
                          game->app.ActiveScene();
    }

    Start start;
    std::string saveDir;  // the analytics log; the store is on `disk`
    MemoryDisk disk;
    Checker checker;
    std::unique_ptr<Game> game;
    int relaunches = 0;
    int homeWalks = 0;
};

// The kind of a failure, to tell whether a shorter input fails the same way.
std::string Kind(const std::string& what) {
    const auto colon = what.find(": ");
    std::string rest = colon == std::string::npos ? what : what.substr(colon + 2);
    const auto number = rest.find_first_of("0123456789(");
    return rest.substr(0, number);
}

}  // namespace

void SetResources(const std::string& folder) { resources = folder; }

Outcome Explore(std::uint64_t seed, std::size_t count, std::vector<std::string>& played) {
    Player player(seed);
    Generator generator(seed);
    played.clear();
    for (std::size_t i = 0; i < count; ++i) {
        played.push_back("");
        player.WithGame([&](Game& game) { played.back() = generator.Next(game, i); });
        if (!player.Play(played.back())) return player.Result(i + 1);
    }
    player.Play("home");
    played.push_back("home");
    return player.Result(played.size());
}

Outcome Replay(std::uint64_t seed, const std::vector<std::string>& inputs) {
    Player player(seed);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!player.Play(inputs[i])) return player.Result(i + 1);
    return player.Result(inputs.size());
}

std::vector<std::string> Shrink(std::uint64_t seed, std::vector<std::string> inputs, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const Outcome first = Replay(seed, inputs);
    if (!first.failed) return inputs;
    inputs.resize(first.inputs);
    const std::string kind = Kind(first.what);
    for (std::size_t chunk = inputs.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= inputs.size() && std::chrono::steady_clock::now() < until;) {
            std::vector<std::string> shorter(inputs.begin(), inputs.begin() + at);
            shorter.insert(shorter.end(), inputs.begin() + at + chunk, inputs.end());
            const Outcome o = Replay(seed, shorter);
            if (o.failed && Kind(o.what) == kind) {
                shorter.resize(o.inputs);
                inputs = std::move(shorter);
            } else {
                at += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return inputs;
}

std::string Report(std::uint64_t seed, const Outcome& outcome, const std::vector<std::string>& shortest) {
    std::string text = "random player, seed " + std::to_string(seed) + ", after " + std::to_string(outcome.inputs) +
                       " inputs: " + outcome.what + "\nshortest input that still fails (" +
                       std::to_string(shortest.size()) + " lines: script lines, \"relaunch\", \"disk OP\", \"home\"):\n";
    for (const std::string& line : shortest) text += "  " + line + "\n";
    return text;
}

}  // namespace randomplayer

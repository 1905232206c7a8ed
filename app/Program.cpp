/*
 * Carries one run from parsed options to an exit status. RunProgram prints and leaves early when
 * parsing has already settled the outcome; otherwise Run builds the log, script, store, backend,
 * App, clock and random seed in that order, then loads the first scene and hands over to
 * RunFrames. The store is set to deferred writing, so its changes are committed after each frame
 * and again at the end. Objects that others refer to are declared first, so they are destroyed
 * last.
 */
#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace app {

namespace {

const WindowSize kHeadlessDefault{720, 1280};

// The backend of this run, whichever it is.
struct Backends {
    // OpenBackends fills one of these two pointers and leaves the other null. `driver` points into
    // the filled one and owns nothing, so it is good only as long as this struct lives.
    std::unique_ptr<backends::HeadlessBackend> headless;
    std::unique_ptr<backends::SdlBackend> sdl;
    backends::FrameDriver* driver = nullptr;
    engine::Backend parts;

    void Attach(engine::App& app) {
        if (headless) headless->Attach(app);
        if (sdl) sdl->Attach(app);
    }
};

bool OpenBackends(const Program& program, const Options& o, Backends& b, std::string& error) {
    std::string resources = o.dataDir + "/Resources";
    if (o.headless) {
        WindowSize size = o.window.value_or(kHeadlessDefault);
        b.headless = std::make_unique<backends::HeadlessBackend>(resources, size.width, size.height);
        b.driver = b.headless.get();
        b.parts = b.headless->Parts();
        return true;
    }
    backends::SdlConfig config;
    config.resourcesDir = resources;
    WindowSize size = o.window.value_or(program.window);
    config.title = program.title;
    config.width = size.width;
    config.height = size.height;
    // Fitting to the screen is asked for only with the program's own default size; a size given
    // with --window is not marked for it.
    config.fitScreen = !o.window;
    config.fullscreen = o.fullscreen;
    config.mute = o.mute || !program.sound;
    // A script counts its waits in 1/60 s frames, so a scripted run in a window asks for fixed
    // steps as well.
    config.fixedStep = !o.scriptFile.empty();
    b.sdl = backends::SdlBackend::Open(config, error);
    if (!b.sdl) return false;
    b.driver = b.sdl.get();
    b.parts = b.sdl->Parts();
    return true;
}

// Headless runs, scripts and --clock follow a simulated clock that starts at --clock or now.
std::unique_ptr<engine::Clock> MakeClock(const Options& o, engine::SimClock*& sim) {
    // A null `sim` tells the caller that the run follows the system clock and cannot be moved by
    // hand.
    sim = nullptr;
    if (!o.headless && o.scriptFile.empty() && !o.clock) return std::make_unique<engine::SystemClock>();
    // Parse is dereferenced without a test because CheckClock has already refused a --clock text
    // that does not parse.
    engine::DateTime start = o.clock ? *engine::DateTime::Parse(*o.clock) : engine::SystemClock().Now();
    auto clock = std::make_unique<engine::SimClock>(start);
    // The raw pointer is taken before ownership leaves with the return value, so it is usable only
    // while the new owner keeps this clock.
    sim = clock.get();
    return clock;
}

// Each frame's stored writes reach the disk as one replace-on-write once the frame is done.
class CommittingDriver : public backends::FrameDriver {
public:
    // Both arguments are held by reference and must outlive this object.
    CommittingDriver(backends::FrameDriver& inner, engine::KeyValueStore& store) : inner(inner), store(store) {}
    bool Step(engine::App& app) override {
        // The result is kept until after the commit, so the writes of the last frame are committed
        // too.
        const bool going = inner.Step(app);
        store.Commit();
        return going;
    }
    bool Screenshot(engine::App& app, const std::string& path, std::string& error) override {
        return inner.Screenshot(app, path, error);
    }

private:
    backends::FrameDriver& inner;
    engine::KeyValueStore& store;
};

uint64_t RandomSeed() {
    std::random_device device;
    // Each draw gives 32 bits: the one that is shifted fills the high half and the other the low
    // half. Draws of 0xA and 0xB make 0xA0000000B. Without the cast the shift would be too wide
    // for the type.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// One line on stderr, named by the program like a usage error; the app log keeps it too.
int Fail(const std::string& programName, const std::string& message, int status) {
    engine::Log::ToFile(engine::LogLevel::Error, message);
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), message.c_str());
    return status;
}

bool PrepareSaveDir(const Options& o, std::string& error) {
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(o.saveDir, ec);
    if (ec || !std::filesystem::is_directory(o.saveDir)) {
        error = o.saveDir + ": cannot create the save folder (" + ec.message() + ")";
        return false;
    }
    // A log that will not open returns false with `error` still empty. Run tells the two failures
    // apart by that and carries on without the log file.
    return engine::Log::OpenFile(o.saveDir + "/frostline.log");
}

// What runs after the set-up: the script, then --frames, or the window until it is closed.
int RunFrames(const Program& program, const Options& o, engine::App& app, Backends& b,
              engine::KeyValueStore& store, engine::SimClock* sim,
              const std::optional<Script>& script) {
    CommittingDriver driver(*b.driver, store);
    // The runner is given the wrapping driver, not b.driver, so the frames it steps are committed
    // one by one.
    ScriptRunner runner(app, driver, store, sim);
    std::string error;
    if (script && !runner.Run(*script, o.scriptFile, error)) return Fail(program.name, error, 1);
    // With both a script and --frames, these frames come after the script's own.
    if (o.frames) runner.Frames(*o.frames);
    if (!script && !o.frames) {
        while (runner.Frames(1)) {
        }
    }
    if (!o.screenshotFile.empty() && !b.driver->Screenshot(app, o.screenshotFile, error))
        return Fail(program.name, error, 1);
    // Catches any write made after the last frame's commit, before the state is dumped.
    store.Commit();
    if (!o.dumpStateFile.empty() && !WriteStateDump(o.dumpStateFile, app, store, error))
        return Fail(program.name, error, 1);
    return 0;
}

int Run(const Program& program, const Options& o) {
    std::string error;
    if (!PrepareSaveDir(o, error) && !error.empty()) return Fail(program.name, error, 1);
    std::optional<Script> script;
    if (!o.scriptFile.empty()) {
        // The script is parsed before the store and the backend are opened, so a bad line ends the
        // run with status 2 and no window appears.
        Result<Script> parsed = LoadScript(o.scriptFile);
        if (!parsed) return Fail(program.name, parsed.Error(), 2);
        script = std::move(parsed).Value();
    }
    // Declared before the backends and the App so that it outlives them: registerScenes hands the
    // scenes a reference to it.
    engine::FileStore store(std::filesystem::path(o.saveDir) / engine::FileStore::FileName,
                            [](const std::string& line) { engine::Log::Warning(line); });
    store.SetDeferred(true);
    Backends b;
    if (!OpenBackends(program, o, b, error)) return Fail(program.name, error, 1);
    engine::App app(b.parts);
    // The App is built from the backend's parts, so the backend can be attached only once the App
    // exists.
    b.Attach(app);
    engine::SimClock* sim = nullptr;
    app.SetClock(MakeClock(o, sim));
    // Each launch draws afresh; the log names the seed, so --seed can play a run again.
    const uint64_t seed = o.seed ? *o.seed : RandomSeed();
    // Clock and seed are both set before scenes are registered and loaded, so a scene that asks
    // for the time or a random number at start already gets this run's.
    app.GetRandom().Seed(seed);
    engine::Log::ToFile(engine::LogLevel::Info, "Random seed " + std::to_string(seed));
    program.registerScenes(app, store);
    app.LoadSceneAsync(program.firstScene);
    int status = RunFrames(program, o, app, b, store, sim, script);
    // RunFrames can return early on a failure, before its own commit; this one covers those paths.
    store.Commit();
    return status;
}

}  // namespace

int RunProgram(const Program& program, const std::vector<std::string>& args, const std::string& programDir) {
    ParsedOptions parsed = ParseOptions(args, programDir, program.name, program.flags);
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    int status = Run(program, parsed.options);
    // By now Run's locals are gone, the store among them, so its warnings could reach the log up
    // to its end.
    engine::Log::CloseFile();
    return status;
}

std::string ProgramDir(const char* argv0) {
    std::error_code ec;
    // On Linux this link leads to the running executable, and canonical follows it to the real
    // file, even when the program was started through a symbolic link.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // Without the link, argv0 is made absolute instead. If that is null too, the path stays empty
    // and so does the returned folder.
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path().string();
}

}  // namespace app

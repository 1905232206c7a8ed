// The window's retained frame against a whole redraw: the real game in a scripted session with
// animations (the pulsing video offer, sliding pieces, the completion bounce, popups), every frame
// drawn whole and retained (in a frame texture, and on an output that keeps its pixels) on SDL's
// software renderer and compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/RetainedFrame.h"
#include "rules/LevelList.h"
#include "engine/App.h"
#include "engine/MemoryStore.h"
#include "launch/StartUp.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 360, kHeight = 640;
const std::string kResources = std::string(FL_BIN_DIR) + "/Resources";

// A software renderer on a surface of its own.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<backends::DrawListRenderer> drawer =
        std::make_unique<backends::DrawListRenderer>(renderer, kResources);
    ~Screen() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Where the two screens first differ, as "x,y", or empty.
    std::string FirstDifference(const Screen& other) const {
        for (int y = 0; y < kHeight; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            if (std::memcmp(a, b, kWidth * 4) == 0) continue;
            int x = 0;
            while (std::memcmp(a + 4 * x, b + 4 * x, 4) == 0) ++x;
            return std::to_string(x) + "," + std::to_string(y);
        }
        return {};
    }
};

// Steps the headless game, then draws its frame whole on one screen, through a retained frame
// texture on another, and through a retained frame on an output that keeps its pixels on a third.
class ComparingDriver : public backends::FrameDriver {
public:
    explicit ComparingDriver(backends::HeadlessBackend& inner)
        : inner(inner),
          kept(retained.renderer, *retained.drawer),
          keptOnSurface(onSurface.renderer, *onSurface.drawer, backends::RetainedFrame::Output::keepsPixels) {}

    bool Step(engine::App& app) override {
        const bool running = inner.Step(app);
        const engine::DrawList& list = app.LastDrawList();
        whole.drawer->Draw(list);
        SDL_RenderFlush(whole.renderer);
        if (kept.Update(list)) {
            long area = 0;
            for (const SDL_Rect& r : kept.Redrawn()) area += long(r.w) * r.h;
            if (area * 4 < long(kWidth) * kHeight) ++partialFrames;
        }
        kept.Show();
        SDL_RenderFlush(retained.renderer);
        keptOnSurface.Update(list);
        SDL_RenderFlush(onSurface.renderer);
        ++frames;
        Compare(retained, "texture");
        Compare(onSurface, "surface");
        for (Screen* s : {&whole, &retained, &onSurface}) s->drawer->EndFrame();
        return running;
    }
    bool Screenshot(engine::App& app, const std::string& path, std::string& error) override {
        return inner.Screenshot(app, path, error);
    }

    int frames = 0, partialFrames = 0;
    std::string firstFault;

private:
    void Compare(const Screen& screen, const char* how) {
        if (!firstFault.empty()) return;
        const std::string at = screen.FirstDifference(whole);
        if (!at.empty()) firstFault = std::string(how) + ": frame " + std::to_string(frames) + " differs first at " + at;
    }

    backends::HeadlessBackend& inner;
    Screen whole, retained, onSurface;
    backends::RetainedFrame kept, keptOnSurface;
};

TEST(RetainedFrame, MatchesAWholeRedrawThroughAnAnimatedSession) {
    const fs::path save = fs::temp_directory_path() / ("fl_retained_" + std::to_string(::getpid()));
    fs::create_directories(save);
    engine::MemoryStore store;
    // Past the first run, with few hints: the level's video offer shows and pulses.
    store.SetInt("first_app", 1);
    store.SetInt("help_game", 1);
    store.SetInt("coin_current", 25);
    store.SetInt("hint", 1);
    backends::HeadlessBackend backend(kResources, kWidth, kHeight);
    auto app = std::make_unique<engine::App>(backend.Parts());
    backend.Attach(*app);
    const StartUpOptions options{.resourcesDir = kResources, .saveDir = save.string(), .level = 5};
    StartUp::Launch(*app, store, options);
    StartUp::RegisterScreens(*app);
    app->LoadSceneAsync(StartUp::FirstScene(options));

    ComparingDriver driver(backend);
    app::ScriptRunner runner(*app, driver, store, nullptr);
    // Level 5's stored solution, the completion bounce and popup, the level select screen, home.
    const auto levels = LevelList::LoadPacked(kResources);
    ASSERT_TRUE(levels) << levels.Error();
    static const char* names[] = {"left", "top", "right", "bottom"};
    std::string lines = "frames 150\n";
    for (const IndexHelp& move : levels.Value().levels.at(5).listHelp) {
        if (move.IsBlank()) continue;
        lines += "swipe " + std::to_string(move.index.row) + " " + std::to_string(move.index.column) + " " +
                 names[static_cast<int>(move.dir)] + "\nframes 40\n";
    }
    lines += "frames 200\nclick Btn_BackLevel\nframes 120\nback\nframes 90\n";
    const Result<app::Script> script = app::ParseScript(lines, "session");
    ASSERT_TRUE(script) << script.Error();
    std::string error;
    EXPECT_TRUE(runner.Run(script.Value(), "session", error)) << error;
    EXPECT_EQ(driver.firstFault, "");
    // The session must have exercised the partial redraws, not only whole ones.
    EXPECT_GT(driver.partialFrames, 100) << "of " << driver.frames << " frames";
    app.reset();
    fs::remove_all(save);
}

}  // namespace

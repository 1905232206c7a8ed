#include "backends/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "backends/sdl/SdlInput.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace backends {

namespace {

const double kFrameSeconds = 1.0 / 60.0;
// Steps without input or anything moving after which the window steps at half the rate (after one
// second), then at a quarter (after four more).
const int kRestAfterSteps = 60;
const int kDeepRestAfterSteps = kRestAfterSteps + 4 * 30;

// True when the window's OpenGL is drawn by the CPU (a machine without a graphics driver, a virtual
// display): there SDL's own software renderer, which can send the screen only what changed, costs
// far less than rasterizing every frame's copy through the GL pipeline. Asked of a bare context,
// which is much cheaper to make than a GL renderer with its shaders.
bool SoftwareGl(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    std::string lower(name ? reinterpret_cast<const char*>(name) : "");
    SDL_GL_DeleteContext(context);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"}) {
        if (lower.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// True when the machine shows no graphics device node (no DRM device, no NVIDIA device): any
// OpenGL there is drawn by the CPU, and asking it so would load it (tens of ms, MBs of code) for
// nothing.
bool NoGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidiactl", error);
}

const float kLongestFrame = 0.1f;  // a stall (window dragged, machine asleep) is not one giant step

// "NAME=value" when the variable is set, else empty.
std::string Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value ? std::string(name) + "=" + value : "";
}

// Without a display SDL falls back to a driver that draws nowhere, and the window would run unseen
// for ever. A driver named in SDL_VIDEODRIVER is the user's choice and always used. Empty when
// there is a display to try, or (once SDL is up) one in use.
std::string NoDisplay(bool videoStarted) {
    if (!Variable("SDL_VIDEODRIVER").empty()) return {};
    const std::string x11 = Variable("DISPLAY"), wayland = Variable("WAYLAND_DISPLAY");
    std::string why;
    if (x11.empty() && wayland.empty()) {
        why = "DISPLAY and WAYLAND_DISPLAY are unset";
    } else if (const char* driver = SDL_GetCurrentVideoDriver();
               videoStarted && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        why = "cannot reach " + x11 + (x11.empty() || wayland.empty() ? "" : " or ") + wayland;
    } else {
        return {};
    }
    return "no display to open the window on (" + why + "); run with --headless, or under a virtual display";
}

// The configured size, or with fitScreen the largest of its shape that leaves room for the window's
// frame inside the primary display's free area (panels and docks excluded).
std::pair<int, int> WindowSize(const SdlConfig& c) {
    SDL_Rect usable{};
    if (!c.fitScreen || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {c.width, c.height};
    const double room = 0.92;
    const double scale = std::min({1.0, room * usable.w / c.width, room * usable.h / c.height});
    return {std::max(1, static_cast<int>(c.width * scale)), std::max(1, static_cast<int>(c.height * scale))};
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlConfig& config, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Create(config, error)) return nullptr;
    return backend;
}

bool SdlBackend::Create(const SdlConfig& c, std::string& error) {
    silent.keepCalls = false;  // stands in for the whole game when muted
    config = c;
    if (error = NoDisplay(false); !error.empty()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); without a display, run with --headless";
        return false;
    }
    if (error = NoDisplay(true); !error.empty()) return false;
    const bool cpuOnly = NoGraphicsDevice();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (cpuOnly ? 0 : SDL_WINDOW_OPENGL);
    if (c.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto [width, height] = WindowSize(c);
    window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        // Without OpenGL at all the window can still be drawn in software.
        window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags & ~SDL_WINDOW_OPENGL);
    }
    if (window && !cpuOnly && !((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) && SoftwareGl(window)))
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !renderer) {
        // The window's surface straight from the display system, not emulated through GL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    onSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    engine::Log::Info(std::string("window: renderer ") + info.name + (vsync ? ", vsync" : ", paced by timer"));
    drawer = std::make_unique<DrawListRenderer>(renderer, c.resourcesDir);
    kept = std::make_unique<RetainedFrame>(
        renderer, *drawer, onSurface ? RetainedFrame::Output::keepsPixels : RetainedFrame::Output::redrawn);
    if (!c.mute) mixer = std::make_unique<MixerAudio>(c.resourcesDir);
    platform = std::make_unique<SdlPlatform>(window);
    return true;
}

SdlBackend::~SdlBackend() {
    shots.reset();
    kept.reset();
    drawer.reset();
    mixer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::Backend SdlBackend::Parts() {
    engine::AudioOutput* audio = mixer ? static_cast<engine::AudioOutput*>(mixer.get()) : &silent;
    return {this, audio, platform.get()};
}

void SdlBackend::Attach(engine::App& app) {
    UpdateScreenSize(app);
    frameStart = SDL_GetPerformanceCounter();
}

void SdlBackend::UpdateScreenSize(engine::App& app) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    pixelScale = ww > 0 ? static_cast<float>(pw) / ww : 1.0f;
    app.SetScreenSize(std::max(pw, 1), std::max(ph, 1));
    dirty = true;
}

void SdlBackend::PollEvents(engine::App& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        restingSteps = 0;
        if (e.type == SDL_QUIT) closed = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize(app);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
        }
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            kept->Invalidate();
            dirty = true;
        }
        FeedInput(e, app.GetInput(), pixelScale);
    }
}

bool SdlBackend::Step(engine::App& app) {
    PollEvents(app);
    Uint64 now = SDL_GetPerformanceCounter();
    float elapsed = static_cast<float>(static_cast<double>(now - frameStart) / SDL_GetPerformanceFrequency());
    frameStart = now;
    const int drawnBefore = framesDrawn;
    app.Frame(config.fixedStep ? static_cast<float>(kFrameSeconds) : std::clamp(elapsed, 0.0f, kLongestFrame));
    // A lone change at rest (a countdown ticking once a second) keeps the slower pace; two changed
    // frames in a row (something moving) bring the full rate back.
    const bool presented = framesDrawn != drawnBefore;
    if (presented && (presentedLastStep || restingSteps <= kRestAfterSteps)) restingSteps = 0;
    presentedLastStep = presented;
    OpenAudioAfterFirstPresent();
    Pace();
    return !closed && !platform->QuitRequested();
}

// The window shows its first frame without waiting for the sound drivers' probe; the open's stall
// is left out of the next frame's time, as if the game had not been running meanwhile.
void SdlBackend::OpenAudioAfterFirstPresent() {
    if (!mixer || mixer->Opened() || framesDrawn == 0) return;
    mixer->Open();
    frameStart = SDL_GetPerformanceCounter();
}

// Waits out the rest of this frame's 1/60 s, waking early for input. After a vsync'd present there
// is usually nothing left to wait.
// Once the first frame is shown, the rest of a frame's time first goes to loading the pictures the
// screens measured but have not drawn yet, then the sound effects, one at a time while at least
// half a frame is left.
// A screen that has shown nothing new for a second steps half as often, after four more seconds a
// quarter as often (input still wakes it at once, and a change that goes on brings the full rate
// back); scripts keep exact 1/60 s frames.
void SdlBackend::Pace() {
    auto spent = [this] {
        return static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
    };
    auto loadOne = [this] { return drawer->LoadAhead() || (mixer && mixer->LoadAhead()); };
    while (framesDrawn > 0 && spent() < kFrameSeconds / 2 && loadOne()) {
    }
    ++restingSteps;
    const int slower = config.fixedStep ? 1 : restingSteps > kDeepRestAfterSteps ? 4 : restingSteps > kRestAfterSteps ? 2 : 1;
    int ms = static_cast<int>((slower * kFrameSeconds - spent()) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void SdlBackend::Draw(const engine::DrawList& list) {
    if (!kept->Update(list) && !dirty) return;
    if (onSurface) {
        // The window's surface holds the whole frame; the screen gets the rectangles redrawn.
        SDL_RenderFlush(renderer);
        const std::vector<SDL_Rect>& regions = kept->Redrawn();
        if (dirty || regions.empty()) SDL_UpdateWindowSurface(window);
        else SDL_UpdateWindowSurfaceRects(window, regions.data(), static_cast<int>(regions.size()));
    } else {
        kept->Show();
        SDL_RenderPresent(renderer);
    }
    drawer->EndFrame();
    dirty = false;
    ++framesDrawn;
}

bool SdlBackend::Screenshot(engine::App& app, const std::string& path, std::string& error) {
    if (!shots) shots = std::make_unique<SoftwareCanvas>(config.resourcesDir);
    return shots->SavePng(app.LastDrawList(), path, error);
}

std::optional<engine::PictureSize> SdlBackend::MeasurePicture(const std::string& name) {
    return drawer->MeasurePicture(name);
}

}  // namespace backends

// The floor of the window budgets: a bare SDL window with a renderer, nothing else. It opens the
// window and renderer the way the game's window backend does (same size, accelerated with vsync, else
// software) and clears and presents every frame, paced to 60 a second like the game's loop: vsync
// where the display has it, else a wait on events for the rest of the frame.
// With --texture it also draws one small blended texture a frame, which is what makes a software
// GL driver compile its texturing code: the floor for what any textured drawing costs.
// With --software it asks for SDL's software renderer on the window's own surface straight away
// (no OpenGL loaded), as the game does on a machine without a graphics device: a diagnostic floor.
//   fl_bare_window [--texture] [--software] [--frames N]     runs until closed, or for N frames
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 450, kHeight = 800;
constexpr double kFrameSeconds = 1.0 / 60.0;

void Pace(Uint64 frameStart) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
    const int ms = static_cast<int>((kFrameSeconds - spent) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    if (!texture) return nullptr;
    static Uint32 pixels[64 * 64];
    for (Uint32& p : pixels) p = 0x80a0d0ff;
    SDL_UpdateTexture(texture, nullptr, pixels, 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    bool textured = false, software = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--texture")) {
            textured = true;
        } else if (!std::strcmp(argv[i], "--software")) {
            software = true;
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: fl_bare_window [--texture] [--software] [--frames N]\n");
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "fl_bare_window: cannot open a window (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = window && !software
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "fl_bare_window: cannot open a window (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = textured ? MakeTexture(renderer) : nullptr;
    const SDL_Rect where{100, 100, 64, 64};
    bool open = true;
    for (long f = 0; open && f != frames; ++f) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) open = open && e.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0x0d, 0x1b, 0x2a, 0xff);
        SDL_RenderClear(renderer);
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, &where);
        SDL_RenderPresent(renderer);
        Pace(start);
    }
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

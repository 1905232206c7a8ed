// Preloaded into a windowed program (LD_PRELOAD) by the window scripts: on the first present (
// SDL_RenderPresent, or SDL_UpdateWindowSurface / SDL_UpdateWindowSurfaceRects for a window drawn on
// its own surface) it writes the wall-clock time in nanoseconds to the file named by FL_PROBE_OUT,
// once the present has returned; with FL_PROBE_COUNT it keeps the number of presents so far in that
// file (rewritten in place, one small write a present). With FL_PROBE_TAPS="X,Y@S X,Y@S ..." it taps
// the window (a left press, then its release a tenth of a second later) at window point X,Y once S seconds
// have passed since the first present, from inside the program's own event polling, so that a
// screen a player reaches by tapping can be measured in the window. Everything else passes straight
// through.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

void WriteNow(const char* path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::FILE* f = std::fopen(path, "w");
    if (!f) return;
    std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(f);
}

void WriteCount(long presents) {
    static const char* path = std::getenv("FL_PROBE_COUNT");
    static const int fd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    if (fd < 0) return;
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%20ld\n", presents);
    (void)!pwrite(fd, text, static_cast<size_t>(n), 0);
}

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double firstPresent = -1;

void Presented() {
    static long presents = 0;
    WriteCount(++presents);
    if (presents > 1) return;
    firstPresent = Seconds();
    if (const char* out = std::getenv("FL_PROBE_OUT")) WriteNow(out);
}

struct Tap {
    int x, y;
    double at;
};

std::vector<Tap> ReadTaps() {
    std::vector<Tap> taps;
    const char* text = std::getenv("FL_PROBE_TAPS");
    for (int used = 0; text && *text; text += used) {
        Tap t{};
        used = 0;
        if (std::sscanf(text, " %d,%d@%lf%n", &t.x, &t.y, &t.at, &used) != 3 || used == 0) break;
        taps.push_back(t);
    }
    return taps;
}

// Pushes the next tap's press when it is due, and its release a tenth of a second later.
void TapWhenDue() {
    static const std::vector<Tap> taps = ReadTaps();
    static std::size_t next = 0;
    static bool pressed = false;
    static const auto push = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PushEvent"));
    if (!push || next >= taps.size() || firstPresent < 0) return;
    const Tap& t = taps[next];
    if (Seconds() - firstPresent < t.at + (pressed ? 0.1 : 0)) return;
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_RELEASED : SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = t.x;
    e.button.y = t.y;
    push(&e);
    if (pressed) ++next;
    pressed = !pressed;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    Presented();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = reinterpret_cast<int (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    const int result = real ? real(window) : -1;
    Presented();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real =
        reinterpret_cast<int (*)(SDL_Window*, const SDL_Rect*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = real ? real(window, rects, count) : -1;
    Presented();
    return result;
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto real = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    if (event) TapWhenDue();
    return real ? real(event) : 0;
}

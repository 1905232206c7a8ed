// Preloaded into a windowed program (LD_PRELOAD) by the window scripts: on the first present (
// SDL_RenderPresent, or SDL_UpdateWindowSurface / SDL_UpdateWindowSurfaceRects for a window drawn on
// its own surface) it writes the wall-clock time in nanoseconds to the file named by FL_PROBE_OUT,
// once the present has returned; with FL_PROBE_COUNT it keeps the number of presents so far in that
// file (rewritten in place, one small write a present). Everything else passes straight through.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Present = void (*)(void*);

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

void Presented() {
    static long presents = 0;
    WriteCount(++presents);
    if (presents > 1) return;
    if (const char* out = std::getenv("FL_PROBE_OUT")) WriteNow(out);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    Presented();
}

extern "C" int SDL_UpdateWindowSurface(void* window) {
    static const auto real = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    const int result = real ? real(window) : -1;
    Presented();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static const auto real =
        reinterpret_cast<int (*)(void*, const void*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = real ? real(window, rects, count) : -1;
    Presented();
    return result;
}

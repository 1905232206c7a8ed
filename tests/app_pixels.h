/*
 * Reads one pixel of an SDL surface as integer channels and compares it exactly or within a
 * tolerance; the stream operator lets a failed gtest comparison print the numbers.
 */
#pragma once
// Reading back screenshots in tests.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <ostream>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << c.r << "," << c.g << "," << c.b; }

inline Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const int bytes = s->format->BytesPerPixel;
    // Rows are pitch bytes apart, which can be more than width times bytes per pixel.
    std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bytes, bytes);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel within tolerance.
inline bool Near(Rgb p, Rgb want, int tolerance = 40) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

/*
 * Colour arithmetic on plain values, usable at compile time: each operation returns a new Rgba,
 * and nothing is clamped to 0..1.
 */
#pragma once

#include <cstdint>

namespace art {

// A colour with straight (not premultiplied) alpha, components 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba Mix(Rgba o, double t) const
    {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The target takes this colour's own alpha, so only r, g and b move.
    constexpr Rgba Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    constexpr Rgba Darker(double t) const { return Mix({0, 0, 0, a}, t); }
};

constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1.0)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

} // namespace art

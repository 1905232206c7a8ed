#pragma once

#include "art/paint/Rgba.h"

// The one palette of the game: a frosty night with warm accents that stay readable on it.
namespace art::palette {

constexpr Rgba white = Hex(0xffffff);
constexpr Rgba ink = Hex(0x0d2347);          // dark text and outlines on light surfaces

constexpr Rgba nightDeep = Hex(0x070f24);
constexpr Rgba night = Hex(0x0e1d3e);
constexpr Rgba nightHigh = Hex(0x1b3566);
constexpr Rgba screen = Hex(0x10224a);       // the screen colour behind every layout picture

constexpr Rgba plate = Hex(0x16294f);        // board plate under the cells
constexpr Rgba plateEdge = Hex(0x0b1733);
constexpr Rgba floorTop = Hex(0x35598f);
constexpr Rgba floorBottom = Hex(0x27467a);

constexpr Rgba iceWhite = Hex(0xf2fdff);
constexpr Rgba iceLight = Hex(0xc4f3ff);
constexpr Rgba ice = Hex(0x86def8);
constexpr Rgba iceMid = Hex(0x4fbfe8);
constexpr Rgba iceDeep = Hex(0x2486c4);
constexpr Rgba iceShadow = Hex(0x145b93);

constexpr Rgba fireYellow = Hex(0xffe066);
constexpr Rgba fireOrange = Hex(0xff8c1a);
constexpr Rgba fireRed = Hex(0xe8412b);
constexpr Rgba fireDeep = Hex(0x8f1d16);

constexpr Rgba stopLight = Hex(0xd6b3ff);
constexpr Rgba stop = Hex(0x9a5cf5);
constexpr Rgba stopDeep = Hex(0x5a2aa8);

constexpr Rgba leafLight = Hex(0x9cf08a);
constexpr Rgba leaf = Hex(0x4cc45a);
constexpr Rgba leafDeep = Hex(0x1f7a3c);
constexpr Rgba bark = Hex(0x7a4a2e);
constexpr Rgba pot = Hex(0xc9683e);

constexpr Rgba goldLight = Hex(0xfff0a0);
constexpr Rgba gold = Hex(0xffc61a);
constexpr Rgba goldDeep = Hex(0xb57800);

constexpr Rgba danger = Hex(0xff4d6d);
constexpr Rgba success = Hex(0x3fd68a);
constexpr Rgba successDeep = Hex(0x168a55);
constexpr Rgba buttonBlue = Hex(0x3a9bff);
constexpr Rgba buttonBlueDeep = Hex(0x1b5fc4);
constexpr Rgba grey = Hex(0x8a9bb8);
constexpr Rgba greyDeep = Hex(0x56647f);

} // namespace art::palette

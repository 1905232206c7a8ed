#pragma once
// What one frame shows, as plain data: the backend only draws it, tests read it. Items are in drawing
// order: world pictures sorted by drawing order, then tree order; then every canvas (by its sorting
// order, then tree order), each in tree order. All geometry is in screen pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Node;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextRun {
    std::string text;  // may hold '\n'
    float size = 0;    // pixels
    Color color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

struct DrawItem {
    enum class Kind { Picture, Solid, Text };
    Kind kind = Kind::Picture;
    std::string picture;     // picture name (Picture only)
    Vec2 center;             // screen px
    Vec2 size;               // screen px, before rotation
    float angle = 0;         // degrees, clockwise on screen, about center
    bool flipX = false, flipY = false;
    Color tint;
    Rect source{0, 0, 1, 1};  // part of the picture drawn, normalised (0..1, y down), e.g. a fill
    bool clipped = false;
    Rect clip;               // screen px, when clipped
    // Text only: runs laid out left to right, wrapped to size.x when wrap, aligned in the box.
    std::vector<TextRun> runs;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool world = false;           // from the world pass (else the canvas)
    const Node* node = nullptr;   // the node it was drawn for (valid for the frame)
};

struct DrawList {
    int screenWidth = 0, screenHeight = 0;
    Color clearColor = Color::Black();
    float worldPixelsPerUnit = 0;  // screen px of one world unit (the camera's), for sizing textures
    std::vector<DrawItem> items;
    // Moved by the App each time it builds items that look different from those it built before
    // (as backends/common/SameFrame.h compares them); a list the App did not build keeps 0.
    uint64_t revision = 0;
};

}  // namespace engine

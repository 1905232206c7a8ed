#pragma once
// Input of one frame. The backend reports events as they come (Press/Move/Release…); at the start
// of App::Frame the events collected since the last frame become this frame's state, read by the
// game through the getters. A press and a release within one frame are both seen, press first, each
// with its own position. Positions are screen pixels, y down. The primary pointer is mouse button 0
// (or the touch). Keys are reported as they go down (a held arrow repeats as the platform repeats
// it); a backend without a keyboard never reports them.
#include <array>
#include <string>

#include "engine/Math.h"

namespace engine {

// Back is the device's back key (Escape on the desktop); Undo is the platform's undo shortcut
// (Ctrl+Z); the letters are the plain keys, without a modifier.
enum class Key { Back, Enter, Backspace, Left, Up, Right, Down, Space, Undo, U, R, H, Count };

class Input {
public:
    // --- backend side
    void PressPointer(Vec2 screen, int button = 0);
    void MovePointer(Vec2 screen);
    void ReleasePointer(Vec2 screen, int button = 0);
    void PressKey(Key key);
    void AddText(const std::string& utf8);
    void AddScroll(float amount);
    // Called by App::Frame: pending events become this frame's state.
    void BeginFrame();

    // --- game side (state of the current frame)
    bool GetPointerDown() const { return buttons[0].down; }
    bool GetPointerHeld() const { return buttons[0].held; }
    bool GetPointerUp() const { return buttons[0].up; }
    Vec2 PointerDownPosition() const { return buttons[0].downAt; }
    Vec2 PointerUpPosition() const { return buttons[0].upAt; }
    Vec2 PointerPosition() const { return pointer; }
    bool GetMouseButtonDown(int b) const { return Valid(b) && buttons[b].down; }
    bool GetMouseButton(int b) const { return Valid(b) && buttons[b].held; }
    bool GetMouseButtonUp(int b) const { return Valid(b) && buttons[b].up; }
    bool GetKeyDown(Key key) const { return keys[static_cast<int>(key)]; }
    // Some key went down this frame.
    bool AnyKeyDown() const { return anyKey; }
    bool BackPressed() const { return GetKeyDown(Key::Back); }
    // Text typed this frame (UTF-8).
    const std::string& TypedText() const { return typed; }
    float Scroll() const { return scroll; }

private:
    static constexpr int kButtons = 3;
    static bool Valid(int b) { return b >= 0 && b < kButtons; }
    struct Button {
        bool down = false, held = false, up = false;
        Vec2 downAt, upAt;
    };
    struct PendingButton {
        bool down = false, up = false, held = false;
        Vec2 downAt, upAt;
    };
    std::array<Button, kButtons> buttons{};
    std::array<PendingButton, kButtons> pendingButtons{};
    std::array<bool, static_cast<int>(Key::Count)> keys{};
    std::array<bool, static_cast<int>(Key::Count)> pendingKeys{};
    bool anyKey = false;
    Vec2 pointer, pendingPointer;
    std::string typed, pendingTyped;
    float scroll = 0, pendingScroll = 0;
};

}  // namespace engine

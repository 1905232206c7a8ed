/*
 * Collects input events in pending fields as they arrive; BeginFrame then publishes them as the
 * state of one frame. Events after that call wait for the next one.
 */
#include "engine/Input.h"

namespace engine {

void Input::PressPointer(Vec2 screen, int button) {
    if (!Valid(button)) return;
    PendingButton& b = pendingButtons[button];
    // A release does not clear down, so a click that starts and ends between two frames shows both
    // down and up, with held false.
    b.down = b.held = true;
    b.downAt = screen;
    if (button == 0) pendingPointer = screen;
}

void Input::MovePointer(Vec2 screen) { pendingPointer = screen; }

void Input::ReleasePointer(Vec2 screen, int button) {
    if (!Valid(button)) return;
    PendingButton& b = pendingButtons[button];
    b.up = true;
    b.held = false;
    b.upAt = screen;
    if (button == 0) pendingPointer = screen;
}

void Input::PressKey(Key key) {
    int k = static_cast<int>(key);
    if (k >= 0 && k < static_cast<int>(Key::Count)) pendingKeys[k] = true;
}

void Input::AddText(const std::string& utf8) { pendingTyped += utf8; }

void Input::AddScroll(float amount) { pendingScroll += amount; }

void Input::BeginFrame() {
    for (int i = 0; i < kButtons; ++i) {
        PendingButton& p = pendingButtons[i];
        Button& b = buttons[i];
        b.down = p.down;
        b.up = p.up;
        b.held = p.held;
        if (p.down) b.downAt = p.downAt;
        if (p.up) b.upAt = p.upAt;
        // held is not reset: it lasts over frames until a release.
        p.down = p.up = false;
    }
    pointer = pendingPointer;
    // Keys have no release here, so a press shows for one frame.
    keys = pendingKeys;
    anyKey = false;
    for (bool k : keys) anyKey = anyKey || k;
    pendingKeys.fill(false);
    // Swapping hands the text over without copying; the clear then drops the previous frame's
    // text.
    typed.swap(pendingTyped);
    pendingTyped.clear();
    scroll = pendingScroll;
    pendingScroll = 0;
}

}  // namespace engine

// The window's keys as the engine's: which key presses reach the game as which engine key, with
// modifiers and the platform's key repeat.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "backends/sdl/SdlInput.h"

namespace {

using engine::Key;

// The event is zeroed first, so fields not set here, such as the scancode, stay 0. A repeat of 1
// is how SDL marks a press generated by holding the key down.
SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The one engine key the event gives this frame, if any.
std::optional<Key> Fed(const SDL_Event& e) {
    // A new Input for each event, so no key is left held from the case before.
    engine::Input input;
    backends::FeedInput(e, input, 1);
    // The event is fed before the frame begins, and the key is then read as one that went down in
    // that frame.
    input.BeginFrame();
    std::optional<Key> found;
    // Goes through all engine keys instead of stopping at the first, so that one press reaching
    // the game as two keys fails the test.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (!input.GetKeyDown(static_cast<Key>(k))) continue;
        EXPECT_FALSE(found) << "two keys from one press";
        found = static_cast<Key>(k);
    }
    return found;
}

// An empty key means the press must not reach the game. The pairs pin down the rules: a held arrow
// repeats while space and undo do not, shift leaves a letter as it is, and ctrl or the system key
// turns z into undo but ctrl takes r away.
TEST(SdlKeys, PressesBecomeTheEngineKeys) {
    const struct {
        const char* name;
        SDL_Event event;
        std::optional<Key> key;
    } cases[] = {
        {"escape", KeyDown(SDLK_ESCAPE), Key::Back},
        {"android back", KeyDown(SDLK_AC_BACK), Key::Back},
        {"keypad enter", KeyDown(SDLK_KP_ENTER), Key::Enter},
        {"left", KeyDown(SDLK_LEFT), Key::Left},
        {"up", KeyDown(SDLK_UP), Key::Up},
        {"right", KeyDown(SDLK_RIGHT), Key::Right},
        {"down held repeats", KeyDown(SDLK_DOWN, KMOD_NONE, true), Key::Down},
        {"space", KeyDown(SDLK_SPACE), Key::Space},
        {"space held does not repeat", KeyDown(SDLK_SPACE, KMOD_NONE, true), std::nullopt},
        {"u", KeyDown(SDLK_u), Key::U},
        {"shift r is still r", KeyDown(SDLK_r, KMOD_LSHIFT), Key::R},
        {"h", KeyDown(SDLK_h), Key::H},
        {"ctrl z", KeyDown(SDLK_z, KMOD_LCTRL), Key::Undo},
        {"system z", KeyDown(SDLK_z, KMOD_RGUI), Key::Undo},
        {"plain z", KeyDown(SDLK_z), std::nullopt},
        {"ctrl z held does not repeat", KeyDown(SDLK_z, KMOD_LCTRL, true), std::nullopt},
        {"ctrl r is no restart", KeyDown(SDLK_r, KMOD_LCTRL), std::nullopt},
        {"alt h is no hint", KeyDown(SDLK_h, KMOD_LALT), std::nullopt},
        {"other letters", KeyDown(SDLK_q), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Fed(c.event), c.key) << c.name;
}

}  // namespace

/*
 * Translates one SDL event at a time into calls on the engine's input. FeedInput handles pointer,
 * wheel and text events itself and passes key presses to FeedKey, which hands whatever it does not
 * map to FeedLetter, where repeats and modifiers are filtered out. Nothing is remembered between
 * events, and those without a mapping are ignored.
 */
#include "backends/sdl/SdlInput.h"

namespace backends {

namespace {

// Engine buttons: 0 left (primary), 1 right, 2 middle.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Ctrl, Alt or the system key held: a letter is a shortcut, not the plain key.
bool Modified(Uint16 mod) { return (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0; }

// Letters and the undo shortcut act once per press; arrows, Enter and Backspace repeat while held.
void FeedLetter(const SDL_Keysym& key, bool repeat, engine::Input& input) {
    if (repeat) return;
    const bool modified = Modified(key.mod);
    // Tested before the modifier check below, which would otherwise swallow it. Ctrl+Z gives Undo,
    // while Alt+Z and Ctrl+U give nothing.
    if (key.sym == SDLK_z && (key.mod & (KMOD_CTRL | KMOD_GUI))) input.PressKey(engine::Key::Undo);
    if (modified) return;
    switch (key.sym) {
        case SDLK_SPACE: input.PressKey(engine::Key::Space); break;
        case SDLK_u: input.PressKey(engine::Key::U); break;
        case SDLK_r: input.PressKey(engine::Key::R); break;
        case SDLK_h: input.PressKey(engine::Key::H); break;
        default: break;
    }
}

// Neither repeats nor modifiers are checked for the keys mapped here, so Ctrl+Left still counts as
// Left.
void FeedKey(const SDL_Keysym& key, bool repeat, engine::Input& input) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.PressKey(engine::Key::Back); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.PressKey(engine::Key::Enter); break;
        case SDLK_BACKSPACE: input.PressKey(engine::Key::Backspace); break;
        case SDLK_LEFT: input.PressKey(engine::Key::Left); break;
        case SDLK_UP: input.PressKey(engine::Key::Up); break;
        case SDLK_RIGHT: input.PressKey(engine::Key::Right); break;
        case SDLK_DOWN: input.PressKey(engine::Key::Down); break;
        default: FeedLetter(key, repeat, input); break;
    }
}

}  // namespace

void FeedInput(const SDL_Event& e, engine::Input& input, float scale) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(e.button.button);
            // Buttons the engine has no number for come back as -1 and are dropped.
            if (button < 0) break;
            // At a scale of 2, a click at (100, 50) reaches the engine as (200, 100).
            engine::Vec2 at{e.button.x * scale, e.button.y * scale};
            if (e.type == SDL_MOUSEBUTTONDOWN) input.PressPointer(at, button);
            else input.ReleasePointer(at, button);
            break;
        }
        case SDL_MOUSEMOTION: input.MovePointer({e.motion.x * scale, e.motion.y * scale}); break;
        // A wheel amount, not a position, so the scale is not applied; preciseY keeps fractions of
        // a notch.
        case SDL_MOUSEWHEEL: input.AddScroll(e.wheel.preciseY); break;
        case SDL_KEYDOWN: FeedKey(e.key.keysym, e.key.repeat != 0, input); break;
        // Typed text comes as its own event, so one press of U can give both the key and the
        // letter.
        case SDL_TEXTINPUT: input.AddText(e.text.text); break;
        default: break;
    }
}

}  // namespace backends

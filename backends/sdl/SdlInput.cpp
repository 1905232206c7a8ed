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

void FeedKey(SDL_Keycode key, engine::Input& input) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.PressKey(engine::Key::Back); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.PressKey(engine::Key::Enter); break;
        case SDLK_BACKSPACE: input.PressKey(engine::Key::Backspace); break;
        default: break;
    }
}

}  // namespace

void FeedInput(const SDL_Event& e, engine::Input& input, float scale) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(e.button.button);
            if (button < 0) break;
            engine::Vec2 at{e.button.x * scale, e.button.y * scale};
            if (e.type == SDL_MOUSEBUTTONDOWN) input.PressPointer(at, button);
            else input.ReleasePointer(at, button);
            break;
        }
        case SDL_MOUSEMOTION: input.MovePointer({e.motion.x * scale, e.motion.y * scale}); break;
        case SDL_MOUSEWHEEL: input.AddScroll(e.wheel.preciseY); break;
        case SDL_KEYDOWN: FeedKey(e.key.keysym.sym, input); break;
        case SDL_TEXTINPUT: input.AddText(e.text.text); break;
        default: break;
    }
}

}  // namespace backends

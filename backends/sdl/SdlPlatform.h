#pragma once
// Desktop platform services over SDL.
#include <SDL.h>

#include "engine/Backend.h"

namespace backends {

class SdlPlatform : public engine::Platform {
public:
    explicit SdlPlatform(SDL_Window* window) : window(window) {}

    // Handed to SDL_OpenURL (which starts the desktop's opener directly, with no shell).
    void OpenAddress(const std::string& address) override;
    void Quit() override { quitRequested = true; }
    void Share(const std::string& subject, const std::string& text, const std::string& title) override;
    // True when a network interface other than loopback is up with an address; nothing is sent.
    bool IsInternetReachable() override;
    engine::PictureSize ScreenSize() override;

    bool QuitRequested() const { return quitRequested; }

private:
    SDL_Window* window;
    bool quitRequested = false;
};

// Shared with the headless platform: the desktop's answer to "is there a network?".
bool HasNetworkInterface();

}  // namespace backends

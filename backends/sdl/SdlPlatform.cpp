/*
 * Carries out the engine's platform requests through SDL and the system's list of network
 * interfaces. Opening an address and sharing report success or failure only in the log, and
 * sharing means putting the text on the clipboard.
 */
#include "backends/sdl/SdlPlatform.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Log.h"

namespace backends {

void SdlPlatform::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warning("open address failed: " + address + " (" + SDL_GetError() + ")");
        return;
    }
    engine::Log::Info("opened address: " + address);
}

void SdlPlatform::Share(const std::string& subject, const std::string& text, const std::string& title) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning(std::string("share: could not copy to the clipboard (") + SDL_GetError() + ")");
        return;
    }
    engine::Log::Info("share '" + title + "' (" + subject + "): copied to the clipboard: " + text);
}

bool SdlPlatform::IsInternetReachable() { return HasNetworkInterface(); }

engine::PictureSize SdlPlatform::ScreenSize() {
    engine::PictureSize size;
    // Counted in pixels, which outnumber window units on a high-density display.
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read. Entries of other families are passed over and the scan goes on.
        found = up && i->ifa_addr &&
                (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace backends

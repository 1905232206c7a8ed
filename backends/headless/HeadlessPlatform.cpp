/*
 * Hands each platform request to the null platform first and then logs it, so a run without a
 * device leaves a readable trace of what the app asked for.
 */
#include "backends/headless/HeadlessPlatform.h"

#include "engine/Log.h"

namespace backends {

void HeadlessPlatform::OpenAddress(const std::string& address) {
    NullPlatform::OpenAddress(address);
    engine::Log::Info("open address (headless, not opened): " + address);
}

void HeadlessPlatform::Quit() {
    NullPlatform::Quit();
    engine::Log::Info("quit requested");
}

void HeadlessPlatform::Share(const std::string& subject, const std::string& text, const std::string& title) {
    NullPlatform::Share(subject, text, title);
    engine::Log::Info("share '" + title + "' (" + subject + ", headless, not copied): " + text);
}

}  // namespace backends

#pragma once
// Platform services of a headless run: nothing leaves the process; every request is logged and kept
// for tests. Quit ends the run after the current frame. Reachability is the `reachable` field, so
// runs do not depend on the machine's network.
#include "engine/NullBackend.h"

namespace backends {

class HeadlessPlatform : public engine::NullPlatform {
public:
    HeadlessPlatform(int width, int height) { screen = {width, height}; }
    void OpenAddress(const std::string& address) override;
    void Quit() override;
    void Share(const std::string& subject, const std::string& text, const std::string& title) override;
};

}  // namespace backends

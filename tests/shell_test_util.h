#pragma once
// A whole launch in memory for the shell suites: the start-up scene over a MemoryStore, a clock
// fixed at 2026-01-31 08:00:00, and
// fixed 1/60 s frames.
#include <memory>
#include <string>
#include <vector>

#include "rules/LevelJson.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/MemoryStore.h"
#include "engine/NullBackend.h"
#include "pieces/PoolingManager.h"
#include "settings/Setting.h"
#include "shell/Loading.h"
#include "shell/SoundController.h"
#include "launch/StartUp.h"
#include "shell/Velk_Lib.h"

namespace shelltest {

constexpr float kFrame = 1.0f / 60.0f;

// Remembers the order of the writes; `limit` writes are kept, the rest are lost as in a crash.
class RecordingStore : public engine::MemoryStore {
public:
    std::vector<std::string> writes;
    int limit = -1;
    void SetInt(const std::string& key, int value) override {
        if (Keep(key)) engine::MemoryStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (Keep(key)) engine::MemoryStore::SetString(key, value);
    }

private:
    bool Keep(const std::string& key) {
        writes.push_back(key);
        return limit < 0 || static_cast<int>(writes.size()) <= limit;
    }
};

class Launch {
public:
    engine::NullPlatform platform;  // records the addresses it opens
    std::unique_ptr<engine::App> app;
    StartUpOptions options;

    explicit Launch(engine::KeyValueStore& store) {
        app = std::make_unique<engine::App>(engine::Backend{nullptr, nullptr, &platform});
        app->SetClock(std::make_unique<engine::SimClock>(engine::DateTime::FromFields(2026, 1, 31, 8, 0, 0)));
        options.resourcesDir = FL_TEST_DATA_DIR "/shell";
        this->store = &store;
    }
    ~Launch() {
        app.reset();
        SoundController::instance = nullptr;
        Setting::SetStore(nullptr);
        Setting::ResetRunTime();
    }
    // Registers the scenes and asks for the first scene, as main() does; the first Frame builds it.
    void Start() {
        StartUp::Launch(*app, *store, options, false);
        app->LoadSceneAsync(StartUp::FirstScene(options));
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) app->Frame(dt);
    }
    Velk_Lib& Hub() const { return *Velk_Lib::velk_Lib; }

private:
    engine::KeyValueStore* store = nullptr;
};

}  // namespace shelltest

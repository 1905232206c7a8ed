#pragma once
// Shared helpers of the engine suites: fixed 1/60 s frames and a node that records its hooks.
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Node.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

inline void Frames(engine::App& app, int n) {
    for (int i = 0; i < n; ++i) app.Frame(kFrame);
}

class Recorder : public engine::Node {
public:
    explicit Recorder(std::vector<std::string>* log) : out(log) {}
    std::vector<std::string>* out;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { out->push_back(Name() + "." + hook); }
};

}  // namespace enginetest

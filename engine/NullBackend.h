#pragma once
// Silent backend parts that remember what they were asked: used by tests, and in place of a part a
// backend does not have (no audio device: NullAudio).
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    std::map<std::string, PictureSize> pictures;  // what MeasurePicture knows
    DrawList last;
    int frames = 0;
    void Draw(const DrawList& list) override { last = list; ++frames; }
    std::optional<PictureSize> MeasurePicture(const std::string& name) override;
};

class NullAudio : public AudioOutput {
public:
    // Every call, as text ("music clip loop 0.5", "effect clip 1" …), for tests. A backend that
    // keeps one for a whole game (no audio device) turns the record off, so it cannot grow.
    std::vector<std::string> calls;
    bool keepCalls = true;
    std::string musicClip;
    bool musicPlaying = false;
    float musicVolume = 1, effectsVolume = 1;
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override { return musicPlaying; }
    void PlayEffect(const std::string& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override;

private:
    void Record(std::string call);
};

class NullPlatform : public Platform {
public:
    std::vector<std::string> opened, shared;
    bool quitRequested = false;
    bool reachable = true;
    PictureSize screen{720, 1280};
    void OpenAddress(const std::string& address) override { opened.push_back(address); }
    void Quit() override { quitRequested = true; }
    void Share(const std::string& subject, const std::string& text, const std::string& title) override;
    bool IsInternetReachable() override { return reachable; }
    PictureSize ScreenSize() override { return screen; }
};

}  // namespace engine

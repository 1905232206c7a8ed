#include "engine/NullBackend.h"

#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

std::optional<PictureSize> NullRenderer::MeasurePicture(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second;
}

void NullAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
    calls.push_back("music " + clip + (loop ? " loop " : " once ") + Num(volume));
    musicClip = clip;
    musicPlaying = true;
    musicVolume = volume;
}

void NullAudio::StopMusic() {
    calls.push_back("stop music");
    musicPlaying = false;
}

void NullAudio::SetMusicVolume(float volume) {
    calls.push_back("music volume " + Num(volume));
    musicVolume = volume;
}

void NullAudio::PlayEffect(const std::string& clip, float volumeScale) {
    calls.push_back("effect " + clip + " " + Num(volumeScale));
}

void NullAudio::SetEffectsVolume(float volume) {
    calls.push_back("effects volume " + Num(volume));
    effectsVolume = volume;
}

void NullPlatform::Share(const std::string& subject, const std::string& text, const std::string& title) {
    shared.push_back(subject + "|" + text + "|" + title);
    Log::Info("shared: " + text);
}

}  // namespace engine

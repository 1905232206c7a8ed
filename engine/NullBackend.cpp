/*
 * Stands in for real drawing, sound and platform services by storing requests in plain members
 * that can be read back. The audio part also keeps its current state up to date, whether or not
 * the text record is on.
 */
#include "engine/NullBackend.h"

#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {
// %g drops trailing zeros, so 0.5 gives "0.5" and 1 gives "1".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

void NullAudio::Record(std::string call) {
    if (keepCalls) calls.push_back(std::move(call));
}

// A name missing from pictures gives nullopt, not a zero size.
std::optional<PictureSize> NullRenderer::MeasurePicture(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second;
}

void NullAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
    Record("music " + clip + (loop ? " loop " : " once ") + Num(volume));
    musicClip = clip;
    // Stays true until StopMusic, even for a clip played once, as nothing here tracks a clip's
    // end.
    musicPlaying = true;
    musicVolume = volume;
}

void NullAudio::StopMusic() {
    Record("stop music");
    musicPlaying = false;
}

void NullAudio::SetMusicVolume(float volume) {
    Record("music volume " + Num(volume));
    musicVolume = volume;
}

void NullAudio::PlayEffect(const std::string& clip, float volumeScale) {
    Record("effect " + clip + " " + Num(volumeScale));
}

void NullAudio::SetEffectsVolume(float volume) {
    Record("effects volume " + Num(volume));
    effectsVolume = volume;
}

void NullPlatform::Share(const std::string& subject, const std::string& text, const std::string& title) {
    shared.push_back(subject + "|" + text + "|" + title);
    Log::Info("shared: " + text);
}

}  // namespace engine

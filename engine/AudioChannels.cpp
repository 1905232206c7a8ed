/*
 * Keeps each channel's volume and mute apart and sends the output one combined value, so unmuting
 * brings back the volume set before or during the mute.
 */
#include "engine/AudioChannels.h"

#include <algorithm>

namespace engine {

void MusicChannel::Play() {
    // Without a clip, music that is already playing goes on.
    if (clip.empty()) return;
    output->PlayMusic(clip, loop, Effective());
}

void MusicChannel::Stop() { output->StopMusic(); }

void MusicChannel::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    output->SetMusicVolume(Effective());
}

void MusicChannel::SetMute(bool m) {
    mute = m;
    output->SetMusicVolume(Effective());
}

void EffectsChannel::PlayOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    output->PlayEffect(clip, std::clamp(volumeScale, 0.0f, 1.0f));
}

void EffectsChannel::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    Apply();
}

void EffectsChannel::SetMute(bool m) {
    mute = m;
    Apply();
}

void EffectsChannel::Apply() {
    const float effective = mute ? 0.0f : volume;
    // While muted the result stays 0, so volume changes are stored but not sent.
    if (effective == applied) return;
    applied = effective;
    output->SetEffectsVolume(effective);
}

}  // namespace engine

#pragma once
// The two audio channels, engine-side state over AudioOutput.
// Music: one clip; mute only silences it, the clip keeps advancing (still playing, at volume 0).
// Effects: overlapping one-shots; the channel's volume and mute apply to clips already sounding.
#include <string>

#include "engine/Backend.h"

namespace engine {

class MusicChannel {
public:
    explicit MusicChannel(AudioOutput& out) : output(&out) {}
    std::string clip;
    bool loop = true;

    // Starts clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return output->IsMusicPlaying(); }
    float Volume() const { return volume; }
    void SetVolume(float v);
    bool Mute() const { return mute; }
    void SetMute(bool m);

private:
    AudioOutput* output;
    float volume = 1;
    bool mute = false;
    float Effective() const { return mute ? 0.0f : volume; }
};

class EffectsChannel {
public:
    explicit EffectsChannel(AudioOutput& out) : output(&out) {}
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    float Volume() const { return volume; }
    void SetVolume(float v);
    bool Mute() const { return mute; }
    void SetMute(bool m);

private:
    AudioOutput* output;
    float volume = 1;
    bool mute = false;
    float applied = -1;  // the volume last handed to the output (none yet)
    // Hands the output the channel's volume when it differs from what the output already has:
    // the game sets it before every effect it plays.
    void Apply();
};

}  // namespace engine

#pragma once
// Audio through SDL_mixer: clips are Resources/Sounds/<name>.wav (effects) and
// Resources/Music/<name>.wav (music). Without an audio device it stays silent after one log line,
// still answering as if it played, so the game behaves the same.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/NullBackend.h"

namespace backends {

class MixerAudio : public engine::AudioOutput {
public:
    explicit MixerAudio(std::string resourcesDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool HasDevice() const { return open; }

    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void PlayEffect(const std::string& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override;

private:
    Mix_Chunk* Chunk(const std::string& name);
    Mix_Music* Music(const std::string& name);
    template <class Clip, class Loader>
    Clip* Cached(std::map<std::string, Clip*>& cache, const std::string& name, const char* folder, Loader load);

    std::string resourcesDir;
    bool open = false;
    engine::NullAudio silent;  // the state kept when there is no device
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr: known missing
    std::map<std::string, Mix_Music*> musics;
    std::vector<float> channelScale;  // per mixer channel, the one-shot's own volume
    float effectsVolume = 1;
};

}  // namespace backends

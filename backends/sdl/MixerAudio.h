#pragma once
// Audio through SDL_mixer: clips are Ogg Vorbis files, Resources/Sounds/<name>.ogg (effects, decoded
// whole when first played) and Resources/Music/<name>.ogg (music, streamed from the file as it
// plays). The device is opened by Open(), not by the constructor: probing the sound drivers can take
// a tenth of a second, which the first frame should not wait for.
// Until then, and for good without a device (one log line), it answers as if it played; effects
// asked for before Open() are dropped, music asked for then starts when the device opens.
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

    // Opens the device once; later calls do nothing. Music the game has playing starts from its
    // beginning at the volume last set.
    void Open();
    bool Opened() const { return tried; }
    // Decodes one effect of Resources/Sounds/ not played yet, so that no first play waits for its
    // file; false when none is left (or there is no device).
    bool LoadAhead();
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
    void StartMusic();
    template <class Clip, class Loader>
    Clip* Cached(std::map<std::string, Clip*>& cache, const std::string& name, const char* folder, Loader load);

    std::string resourcesDir;
    bool tried = false;
    bool open = false;
    bool musicLoop = false;
    engine::NullAudio silent;  // the state kept when there is no device
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr: known missing
    std::map<std::string, Mix_Music*> musics;
    std::vector<float> channelScale;  // per mixer channel, the one-shot's own volume
    std::vector<std::string> ahead;   // effects to decode before they are first played
    bool listed = false;
    float effectsVolume = 1;
};

}  // namespace backends

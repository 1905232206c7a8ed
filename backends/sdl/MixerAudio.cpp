#include "backends/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "backends/sdl/ResourceName.h"
#include "engine/Log.h"

namespace backends {

namespace {
const int kChannels = 16;

// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64 and 1.7 gives 128. The clamp also keeps
// negatives out, which SDL_mixer takes as a query rather than a volume.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }


// The sound libraries below SDL print their own complaints on a machine without sound; the game says
// so in one line of its own instead.
bool OpenDevice() {
    // Text already buffered must go out before descriptor 2 is redirected, or it would be lost in
    // /dev/null.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ok = false;
        // Undoes the init above, since the destructor releases nothing when the device did not
        // open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Flushed while stderr still points at /dev/null, so buffered complaints do not surface after
    // the restore.
    std::fflush(stderr);
    if (saved >= 0) dup2(saved, STDERR_FILENO);
    if (saved >= 0) close(saved);
    if (null >= 0) close(null);
    return ok;
}

}  // namespace

MixerAudio::MixerAudio(std::string dir) : resourcesDir(std::move(dir)) { silent.keepCalls = false; }

void MixerAudio::Open() {
    if (tried) return;
    // Set before the attempt, so a failed open is final too.
    tried = true;
    if (!OpenDevice()) {
        engine::Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    open = true;
    Mix_AllocateChannels(kChannels);
    channelScale.assign(kChannels, 1.0f);
    if (silent.musicPlaying) StartMusic();
}

MixerAudio::~MixerAudio() {
    if (!open) return;
    // Playback stops first, then clips are freed, and the device closes last: no channel may still
    // be reading a chunk when it goes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [name, music] : musics) {
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads <Resources>/<folder>/<name>.ogg once; a missing clip is logged once and stays nullptr.
template <class Clip, class Loader>
Clip* MixerAudio::Cached(std::map<std::string, Clip*>& cache, const std::string& name, const char* folder,
                         Loader load) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    Clip* clip = nullptr;
    if (!IsPlainName(name)) {
        engine::Log::Warning("audio: '" + name + "' is not a clip name");
    } else {
        std::string path = resourcesDir + "/" + folder + "/" + name + ".ogg";
        clip = load(path.c_str());
        if (!clip) engine::Log::Warning("audio: clip '" + name + "' missing (" + path + ": " + Mix_GetError() + ")");
    }
    cache.emplace(name, clip);
    return clip;
}

bool MixerAudio::LoadAhead() {
    if (!open) return false;
    if (!listed) {
        listed = true;
        std::error_code ec;
        // With ec, a folder that cannot be opened gives an empty range instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(resourcesDir + "/Sounds", ec)) {
            if (entry.path().extension() == ".ogg") ahead.push_back(entry.path().stem().string());
        }
    }
    while (!ahead.empty()) {
        const std::string name = std::move(ahead.back());
        ahead.pop_back();
        // Clips known missing count as present too, so they are not tried again.
        if (chunks.count(name)) continue;
        Chunk(name);
        return true;
    }
    return false;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& name) {
    return Cached(chunks, name, "Sounds", [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* MixerAudio::Music(const std::string& name) { return Cached(musics, name, "Music", Mix_LoadMUS); }

// Plays what the silent state says is playing.
void MixerAudio::StartMusic() {
    // Comes before the load, so the old track stops even if the new clip is missing.
    Mix_HaltMusic();
    if (Mix_Music* music = Music(silent.musicClip)) {
        Mix_VolumeMusic(MixVolume(silent.musicVolume));
        Mix_PlayMusic(music, musicLoop ? -1 : 1);
    }
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
    silent.PlayMusic(clip, loop, volume);
    // Kept here because StartMusic may run only later, from Open.
    musicLoop = loop;
    if (open) StartMusic();
}

void MixerAudio::StopMusic() {
    silent.StopMusic();
    if (open) Mix_HaltMusic();
}

void MixerAudio::SetMusicVolume(float volume) {
    silent.SetMusicVolume(volume);
    if (open) Mix_VolumeMusic(MixVolume(volume));
}

bool MixerAudio::IsMusicPlaying() const {
    if (!open) return silent.IsMusicPlaying();
    // A clip that failed to load still counts as playing, as on a silent machine.
    auto it = musics.find(silent.musicClip);
    if (silent.musicPlaying && it != musics.end() && !it->second) return true;
    return Mix_PlayingMusic() != 0;
}

void MixerAudio::PlayEffect(const std::string& clip, float volumeScale) {
    silent.PlayEffect(clip, volumeScale);
    if (!open) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: this one-shot is dropped
    channelScale[channel] = volumeScale;
    // A channel keeps the volume of its previous clip, so it is set anew for each effect.
    Mix_Volume(channel, MixVolume(effectsVolume * volumeScale));
}

void MixerAudio::SetEffectsVolume(float volume) {
    silent.SetEffectsVolume(volume);
    effectsVolume = volume;
    if (!open) return;
    // Each channel keeps its own share: at volume 0.5, a one-shot scaled 0.8 gets 0.4, or 51 of
    // 128.
    for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, MixVolume(effectsVolume * channelScale[ch]));
}

}  // namespace backends

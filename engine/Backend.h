#pragma once
// The boundary to a backend (SDL, headless, later a browser). A backend implements these small
// interfaces and hands them to the App; a missing one is replaced by the silent implementation of
// NullBackend.h. The backend also feeds App::GetInput(), sets the screen size and calls App::Frame.
#include <optional>
#include <string>

#include "engine/DrawList.h"

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws a whole frame; the list is valid during the call only.
    virtual void Draw(const DrawList& list) = 0;
    // Native size in pixels of a picture by name; nullopt when there is no such picture.
    virtual std::optional<PictureSize> MeasurePicture(const std::string& name) = 0;
};

// Audio output. Clips are named; volumes are already final (0 when muted). Music is one stream;
// effects are one-shots that overlap and all follow the effects volume, also while sounding.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts clip from its beginning, replacing any music.
    virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // True while the music stream is advancing (also at volume 0); false once a non-looping clip ended.
    virtual bool IsMusicPlaying() const = 0;
    virtual void PlayEffect(const std::string& clip, float volumeScale) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
};

// Services of the platform. OpenAddress must hand the address to the platform's opener directly,
// never through a shell.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void Quit() = 0;
    // Desktop: copies text to the clipboard and logs that it did.
    virtual void Share(const std::string& subject, const std::string& text, const std::string& title) = 0;
    virtual bool IsInternetReachable() = 0;
    virtual PictureSize ScreenSize() = 0;
};

// What the App is given; null members get the silent implementations.
struct Backend {
    Renderer* renderer = nullptr;
    AudioOutput* audio = nullptr;
    Platform* platform = nullptr;
};

}  // namespace engine

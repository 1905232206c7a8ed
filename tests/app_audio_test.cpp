// SDL_mixer audio on SDL's dummy driver (plays into nothing, so no sound card is needed), the
// silent fallback when no device opens, and the device opened only after the window's first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/MixerAudio.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

// Collects the log lines written during a test, so the tests can check both what is reported and
// that nothing is.
class AppAudio : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    int listener = 0;

    void SetUp() override {
        listener = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override {
        // The listener captures this fixture and must be gone before the fixture is destroyed.
        engine::Log::RemoveListener(listener);
        // The environment belongs to the process, so a driver left set would carry over into the
        // next test.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_VIDEODRIVER");
    }
    static std::string Resources() { return std::string(FL_TEST_DATA_DIR) + "/app/Resources"; }
};

TEST_F(AppAudio, PlaysClipsAndKeepsMutedMusicAdvancing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    audio.Open();
    ASSERT_TRUE(audio.HasDevice());
    audio.PlayEffect("button", 1);
    EXPECT_GT(Mix_Playing(-1), 0);
    audio.PlayMusic("theme", true, 0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // A volume of -1 only asks for the current value. Together with the line above, this shows
    // that muting turns the music down to 0 without stopping it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // The streamed part is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AppAudio, EffectsAreDecodedAheadOneAtATimeOnceTheDeviceIsOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    EXPECT_FALSE(audio.LoadAhead());  // no device yet
    audio.Open();
    ASSERT_TRUE(audio.HasDevice());
    // True means a clip was decoded by this call, so the next call, with nothing left to decode,
    // returns false.
    EXPECT_TRUE(audio.LoadAhead());   // the fixture's one effect
    EXPECT_FALSE(audio.LoadAhead());
    audio.PlayEffect("button", 1);
    EXPECT_GT(Mix_Playing(-1), 0);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AppAudio, MissingClipsAndUnsafeNamesAreLoggedOnceEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    audio.Open();
    ASSERT_TRUE(audio.HasDevice());
    for (int i = 0; i < 3; ++i) {
        audio.PlayEffect("nothing", 1);
        audio.PlayEffect("../Sounds/button", 1);
    }
    // Six requests with two bad names must give two lines. This is an ASSERT because the checks
    // below index into lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("'nothing' missing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("not a clip name"), std::string::npos) << lines[1];
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AppAudio, WithoutADeviceOneLineThenSilenceThatStillAnswers) {
    // SDL has no driver of this name, so opening fails. The second Open must not log again, and
    // music asked for before or after the failure still reports as playing until it is stopped.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    backends::MixerAudio audio(Resources());
    audio.PlayMusic("theme", true, 1);
    audio.Open();
    audio.Open();
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PlayEffect("button", 1);
    audio.PlayMusic("theme", true, 1);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no audio device"), std::string::npos) << lines[0];
}

TEST_F(AppAudio, MusicAskedForBeforeTheDeviceOpensStartsWithItAndEffectsAreDropped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    audio.PlayMusic("theme", false, 1);
    audio.PlayMusic("theme", true, 0.5f);  // the last request is the one that plays
    audio.PlayEffect("button", 1);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // A result of 0 means SDL's audio subsystem is not running: asking for music must not start
    // it. It also relies on earlier tests in the process having shut it down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.Open();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The 0.5 of the last request is half of SDL_mixer's 128, so 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // The effect asked for before Open is dropped, not played late.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AppAudio, WindowOpensTheDeviceAfterItsFirstFrameIsShown) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto window = backends::SdlBackend::Open({.resourcesDir = Resources()}, error);
    ASSERT_TRUE(window) << error;
    engine::App app(window->Parts());
    window->Attach(app);
    // Music is set up and muted before the first Step, so both the request and the mute must
    // survive until the device opens.
    app.Music().clip = "theme";
    app.Music().SetMute(true);
    app.Music().Play();
    EXPECT_FALSE(window->AudioOpened());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    window->Step(app);
    EXPECT_EQ(window->FramesDrawn(), 1);
    ASSERT_TRUE(window->AudioOpened());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);  // muted before the device opened, muted after
    window->Step(app);
    EXPECT_TRUE(app.Music().IsPlaying());
    // Other log lines are allowed here; only those mentioning audio fail the test.
    for (const std::string& line : lines) EXPECT_EQ(line.find("audio"), std::string::npos) << line;
}

TEST_F(AppAudio, MutedWindowNeverOpensTheDevice) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto window = backends::SdlBackend::Open({.resourcesDir = Resources(), .mute = true}, error);
    ASSERT_TRUE(window) << error;
    engine::App app(window->Parts());
    window->Attach(app);
    window->Step(app);
    // An unmuted window opens the device during its first Step; the second shows that a muted one
    // does not open it later either.
    window->Step(app);
    EXPECT_FALSE(window->AudioOpened());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace

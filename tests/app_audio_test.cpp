// SDL_mixer audio on SDL's dummy driver (plays into nothing, so no sound card is needed), and the
// silent fallback when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/MixerAudio.h"
#include "engine/Log.h"

namespace {

class AppAudio : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    int listener = 0;

    void SetUp() override {
        listener = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        unsetenv("SDL_AUDIODRIVER");
    }
    static std::string Resources() { return std::string(FL_TEST_DATA_DIR) + "/app/Resources"; }
};

TEST_F(AppAudio, PlaysClipsAndKeepsMutedMusicAdvancing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    ASSERT_TRUE(audio.HasDevice());
    audio.PlayEffect("button", 1);
    EXPECT_GT(Mix_Playing(-1), 0);
    audio.PlayMusic("theme", true, 0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AppAudio, MissingClipsAndUnsafeNamesAreLoggedOnceEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::MixerAudio audio(Resources());
    ASSERT_TRUE(audio.HasDevice());
    for (int i = 0; i < 3; ++i) {
        audio.PlayEffect("nothing", 1);
        audio.PlayEffect("../Sounds/button", 1);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("'nothing' missing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("not a clip name"), std::string::npos) << lines[1];
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AppAudio, WithoutADeviceOneLineThenSilenceThatStillAnswers) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    backends::MixerAudio audio(Resources());
    EXPECT_FALSE(audio.HasDevice());
    audio.PlayEffect("button", 1);
    audio.PlayMusic("theme", true, 1);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no audio device"), std::string::npos) << lines[0];
}

}  // namespace

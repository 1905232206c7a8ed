// The shipped clips, read back from the build's Resources/ as the game will load them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "art/sound/Catalog.h"
#include "art/sound/Levels.h"
#include "art/sound/OggFile.h"
#include "art_sound_checks.h"

namespace {

// Every clip the sound controller names, by its file name.
const std::vector<std::string> kEffects = {
    "button", "tapBlockNormal", "tapBlockFire", "tapBlockStop", "tapUp", "icedrop", "stopblockdrop",
    "fireblockdrop", "tree", "icesmoke", "coin", "hint", "complete", "showpopup", "hidepopup", "reward",
    "iceJump", "swap", "noMove", "undo", "moveFireBlock"};
const std::vector<std::string> kTracks = {"bgHome", "bgGamePlay_1", "bgGamePlay_2"};

// The synthesizer levels every clip to a -1 dBFS peak; the encoder may overshoot that a little, never
// past -0.5 dBFS, so nothing clips when it is decoded.
constexpr double kCeiling = 0.9441;
constexpr double kRmsFloorDb = -40.0;

synth::AudioBuffer Load(const std::string& relative) {
    const synth::OggRead r = synth::ReadOgg("Resources/" + relative);
    EXPECT_TRUE(r.audio) << r.error;
    EXPECT_EQ(r.sampleRate, 44100) << relative;
    return r.audio ? *r.audio : synth::AudioBuffer();
}

class EffectFile : public testing::TestWithParam<std::string> {};

TEST_P(EffectFile, IsAShortMonoClipBelowFullScaleAndAudible) {
    const synth::AudioBuffer a = Load("Sounds/" + GetParam() + ".ogg");
    ASSERT_GT(a.Frames(), 0u);
    EXPECT_EQ(a.Channels(), 1);
    EXPECT_GE(a.Seconds(), 0.04);
    EXPECT_LE(a.Seconds(), 3.0);
    EXPECT_LE(synth::Peak(a), kCeiling);
    EXPECT_GT(synth::ToDb(synth::Rms(a)), kRmsFloorDb);
    EXPECT_GT(synth::ToDb(synth::LoudestRms(a, 0.1)), -30.0);
    // No clip starts or ends on a step: the first and last samples are near zero.
    EXPECT_LT(std::fabs(a.At(0, 0)), 0.02);
    EXPECT_LT(std::fabs(a.At(a.Frames() - 1, 0)), 0.02);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectFile, testing::ValuesIn(kEffects),
                         [](const auto& info) { return info.param; });

TEST(EffectFiles, SwapIsShortEnoughToRepeatEveryGate) {
    const synth::AudioBuffer a = Load("Sounds/swap.ogg");
    EXPECT_GE(a.Seconds(), 0.03);
    EXPECT_LE(a.Seconds(), 0.07);
}

TEST(EffectFiles, NoTwoClipsAreTheSame) {
    std::vector<std::vector<float>> seen;
    for (const std::string& name : kEffects) {
        const synth::AudioBuffer a = Load("Sounds/" + name + ".ogg");
        for (const auto& other : seen) EXPECT_NE(a.Samples(), other) << name;
        seen.push_back(a.Samples());
    }
}

class TrackFile : public testing::TestWithParam<std::string> {};

TEST_P(TrackFile, IsALongLoopThatJoinsWithoutAClick) {
    const synth::AudioBuffer a = Load("Music/" + GetParam() + ".ogg");
    ASSERT_GT(a.Frames(), 0u);
    EXPECT_TRUE(a.Channels() == 1 || a.Channels() == 2);
    EXPECT_GE(a.Seconds(), 60.0);
    EXPECT_LE(a.Seconds(), 120.0);
    EXPECT_LE(synth::Peak(a), kCeiling);
    EXPECT_GT(synth::ToDb(synth::Rms(a)), -30.0);
    // Never silent for long: every second of a calm track still carries sound.
    for (std::size_t s = 0; s + 44100 <= a.Frames(); s += 44100)
        ASSERT_GT(synth::ToDb(synth::WindowRms(a, s, 44100)), kRmsFloorDb) << "second " << s / 44100;
    EXPECT_EQ(soundcheck::SeamFault(a), "");
}

INSTANTIATE_TEST_SUITE_P(AllTracks, TrackFile, testing::ValuesIn(kTracks),
                         [](const auto& info) { return info.param; });

// Rendering and encoding again gives the very bytes the build shipped: the generator is deterministic.
class Rerender : public testing::TestWithParam<std::string> {};

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_P(Rerender, MatchesTheShippedFile) {
    for (const synth::ClipRecipe& recipe : synth::Catalog()) {
        if (recipe.name != GetParam()) continue;
        const synth::Rendered r = synth::RenderClip(recipe);
        ASSERT_EQ(r.error, "");
        const std::string file = "fl_rerender_" + std::to_string(::getpid()) + "_" + recipe.name + ".ogg";
        const auto path = std::filesystem::temp_directory_path() / file;
        ASSERT_EQ(synth::WriteOgg(path.string(), r.audio, recipe.Encoding()), "");
        EXPECT_EQ(Bytes(path.string()), Bytes("Resources/" + recipe.RelativePath())) << recipe.name;
        std::filesystem::remove(path);
        return;
    }
    FAIL() << "the synthesizer has no clip " << GetParam();
}

std::vector<std::string> AllNames() {
    std::vector<std::string> all = kEffects;
    all.insert(all.end(), kTracks.begin(), kTracks.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(AllClips, Rerender, testing::ValuesIn(AllNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

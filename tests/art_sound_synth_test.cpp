// The synthesizer's building blocks where a fault would be heard: phrase text, loop lengths and
// wrapped tails, envelope edges, loudness setting.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/sound/Envelope.h"
#include "art/sound/Levels.h"
#include "art/sound/Pitch.h"
#include "art/sound/Reverb.h"
#include "art/sound/Sequencer.h"
#include "art/sound/Voices.h"
#include "art_sound_checks.h"

namespace {

// Numbers follow 12 * (octave + 1) + semitone, so F#5 is 72 + 6 = 78. An accidental moves the note
// without changing its octave number: Cb4 is 60 - 1 = 59, the same key as B3.
TEST(Pitch, NoteNamesMapToMidiNumbers) {
    const std::vector<std::pair<const char*, int>> good = {
        {"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"B0", 23}, {"Cb4", 59}};
    for (const auto& [name, midi] : good) EXPECT_EQ(synth::NoteToMidi(name), midi) << name;
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C9", "C44", "E#x"}) EXPECT_FALSE(synth::NoteToMidi(bad)) << bad;
    EXPECT_NEAR(synth::MidiToFreq(69), 440.0, 1e-9);
    EXPECT_NEAR(synth::MidiToFreq(81), 880.0, 1e-9);
}

TEST(Sequencer, PhrasesReportTheirLengthAndTheirFirstBadToken) {
    struct Case {
        const char* phrase;
        double beats;
        const char* error;
    };
    // The first phrase lasts 1 + 0.5 + 2 = 3.5 beats: a rest counts, and notes joined by + share
    // one length. The part after the colon adds no time, so the second lasts 0.25 + 0.75. A bad
    // token adds nothing but does not stop the phrase, so "H4/1 C4/1" still returns 1.
    const std::vector<Case> cases = {
        {"C4/1 r/.5 E4+G4/2", 3.5, ""},
        {"  A4/0.25:0.5   B4/.75 ", 1.0, ""},
        {"H4/1 C4/1", 1.0, "bad note \"H4/1\""},
        {"C4 D4/1", 1.0, "bad note \"C4\""},
        {"C4/0", 0.0, "bad note \"C4/0\""},
        {"C4/1:loud", 0.0, "bad note \"C4/1:loud\""},
        {"C4+/1", 0.0, "bad note \"C4+/1\""},
    };
    for (const Case& c : cases) {
        // A new sequencer for each case keeps an earlier error from showing up in a later one.
        synth::Sequencer seq(120, 3.0, 1);
        EXPECT_DOUBLE_EQ(seq.Play({synth::Bass}, 0, c.phrase), c.beats) << c.phrase;
        EXPECT_EQ(seq.Error(), c.error) << c.phrase;
    }
}

TEST(Sequencer, LoopsAreExactWholeBars) {
    // A beat at 80 BPM is 44100 * 60 / 80 = 33075 frames, and 24 bars of 4 make 96 beats. At 84
    // BPM a beat is 31500 frames. Both divide evenly, so the exact comparison is fair.
    EXPECT_EQ(synth::Sequencer::Loop(80, 4, 24, 2).Mix().Frames(), 3175200u);  // 72 s
    EXPECT_EQ(synth::Sequencer::Loop(84, 3, 32, 2).Mix().Frames(), 3024000u);  // 96 beats of 31500
}

// Takes times in seconds and returns the RMS of that stretch, despite the name.
double Energy(const synth::AudioBuffer& a, double from, double to) {
    return synth::WindowRms(a, std::size_t(from * 44100), std::size_t((to - from) * 44100));
}

TEST(Sequencer, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    // A bell struck on the last beat of a one-bar loop at 120 BPM (2 s) rings 2.6 s.
    auto loop = synth::Sequencer::Loop(120, 4, 1, 1);
    // At 120 BPM beat 3.5 falls at 1.75 s, so only 0.25 s of the bell fits before the end and the
    // rest has to wrap.
    loop.Play({synth::Bell}, 3.5, "A5/.5");
    synth::Sequencer once(120, 2.0, 1);
    once.Play({synth::Bell}, 3.5, "A5/.5");
    EXPECT_GT(Energy(loop.Mix(), 0.0, 0.5), 0.01);
    // Exact zero is right here: without wrapping, nothing sounds before the strike at 1.75 s.
    EXPECT_EQ(Energy(once.Mix(), 0.0, 0.5), 0.0);
    EXPECT_EQ(soundcheck::SeamFault(loop.Mix()), "");
}

TEST(Reverb, LoopedRunPutsTheTailOfTheEndAtTheStart) {
    auto make = [] {
        synth::AudioBuffer a(2, 44100);
        // The burst stops 1000 frames, about 23 ms, before the end, so most of the reverb's tail
        // falls outside the buffer and is heard at the start only if the run wraps.
        for (std::size_t i = 43000; i < 43100; ++i) a.At(i, 0) = a.At(i, 1) = 0.5f;
        return a;
    };
    synth::AudioBuffer looped = make(), once = make();
    // Each run has its own reverb, so no tail held by one can leak into the other.
    synth::Reverb a(synth::ReverbSettings{}), b(synth::ReverbSettings{});
    synth::RunEffect(looped, a, true);
    synth::RunEffect(once, b, false);
    EXPECT_GT(Energy(looped, 0.0, 0.2), 1e-4);
    EXPECT_EQ(Energy(once, 0.0, 0.2), 0.0);
}

TEST(SeamCheck, CatchesACutMidCycleAndAcceptsWholeCycles) {
    auto tone = [](double cycles) {
        synth::AudioBuffer a(1, 2 * 44100);
        for (std::size_t i = 0; i < a.Frames(); ++i)
            a.At(i, 0) = float(0.5 * std::sin(2 * std::numbers::pi * cycles * double(i) / 44100));
        return a;
    };
    EXPECT_EQ(soundcheck::SeamFault(tone(220.0)), "");
    EXPECT_NE(soundcheck::SeamFault(tone(220.25)), "");  // ends a quarter cycle short, at a crest
    // A loop that drops out for a moment at its ends has a gap at the seam.
    synth::AudioBuffer gap = tone(220.0);
    // Both ends are zero, so there is no jump and only the loudness check can object. It finds 600
    // of the 882 frames across the seam silent, about 5 dB down, while the 100 ms on either side
    // lose only about 0.3 dB.
    for (std::size_t i = 0; i < 300; ++i) gap.At(i, 0) = gap.At(gap.Frames() - 1 - i, 0) = 0.0f;
    EXPECT_NE(soundcheck::SeamFault(gap), "");
}

TEST(Envelope, StartsAndEndsAtZeroAndNeverJumps) {
    // The level climbs to 1 in 10 ms, settles at 0.6 and reaches zero 0.2 s after the key is
    // released at hold.
    const synth::Adsr e{0.01, 0.1, 0.6, 0.2};
    const double hold = 0.5;
    EXPECT_EQ(e.Level(0.0, hold), 0.0);
    EXPECT_NEAR(e.Level(0.01, hold), 1.0, 1e-9);
    EXPECT_NEAR(e.Level(0.3, hold), 0.6, 1e-9);
    EXPECT_EQ(e.Level(hold + 0.2, hold), 0.0);
    double previous = 0.0, largest = 0.0;
    // Steps at the sample rate, as a voice would, and runs a little past the end so that the
    // landing on zero is checked too.
    for (double t = 0.0; t < e.Length(hold) + 0.01; t += 1.0 / 44100) {
        largest = std::max(largest, std::fabs(e.Level(t, hold) - previous));
        previous = e.Level(t, hold);
    }
    EXPECT_LT(largest, 0.01);  // the steepest step is the 10 ms attack
    // A key released mid-attack falls from where it was.
    EXPECT_NEAR(e.Level(0.005 + 1e-6, 0.005), 0.5, 1e-3);
}

TEST(Levels, NormalizeReachesTheTargetUnlessThePeakWouldPassTheCeiling) {
    synth::AudioBuffer quiet(1, 44100);
    for (std::size_t i = 0; i < quiet.Frames(); ++i)
        quiet.At(i, 0) = float(0.01 * std::sin(2 * std::numbers::pi * 440 * double(i) / 44100));
    // The sine starts near -43 dB RMS. Raised to -20 dB it peaks at about -17 dB, well under the
    // ceiling, so the target is reached.
    synth::Normalize(quiet, -20.0, -1.0, true);
    EXPECT_NEAR(synth::ToDb(synth::Rms(quiet)), -20.0, 0.01);

    synth::AudioBuffer spike(1, 44100);
    // One sample among 44100 zeros has a peak far above its average level, so the gain needed for
    // -10 dB would pass the ceiling. The peak then decides: 0.1 may rise only to about 0.891,
    // which is -1 dB.
    spike.At(100, 0) = 0.1f;
    synth::Normalize(spike, -10.0, -1.0, false);
    EXPECT_NEAR(synth::ToDb(synth::Peak(spike)), -1.0, 0.01);
}

}  // namespace

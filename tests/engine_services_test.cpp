/*
 * Exercises the services around the node tree one by one: audio channels, dates, number reading,
 * clocks, random numbers and the log. The audio channels write to a NullAudio, whose calls list
 * holds the commands as text for the tests to compare. The simulated clock is driven through an
 * App's frames, while the value types are fed texts or seeds directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/App.h"
#include "engine/AudioChannels.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::Frames;

TEST(EngineAudio, MutedMusicKeepsPlayingAndResumesWhereItWas) {
    NullAudio out;
    MusicChannel music(out);
    music.clip = "bgGamePlay_1";
    music.SetVolume(0.25f);
    music.Play();
    // Muting sets the output volume to 0 and leaves the clip running; the channel remembers 0.25
    // for unmuting.
    music.SetMute(true);
    EXPECT_TRUE(music.IsPlaying()) << "muted music is still playing";
    EXPECT_EQ(out.musicVolume, 0);
    music.SetMute(false);
    EXPECT_EQ(out.musicVolume, 0.25f);
    // rfind with position 0 is a starts-with test, so this counts how often a clip was started.
    EXPECT_EQ(std::count_if(out.calls.begin(), out.calls.end(), [](auto& c) { return c.rfind("music bg", 0) == 0; }), 1)
        << "never restarted by mute: " << testing::PrintToString(out.calls);
    EXPECT_EQ(std::count(out.calls.begin(), out.calls.end(), "stop music"), 0);
}

TEST(EngineAudio, MusicStartsAtItsVolumeOrSilentWhenMuted) {
    NullAudio out;
    MusicChannel music(out);
    music.clip = "bgHome";
    music.SetMute(true);
    music.Play();
    EXPECT_EQ(out.calls.back(), "music bgHome loop 0");
    music.loop = false;
    music.SetMute(false);
    music.Play();
    EXPECT_EQ(out.calls.back(), "music bgHome once 1");
    out.musicPlaying = false;  // the clip ran out
    EXPECT_FALSE(music.IsPlaying());
}

TEST(EngineAudio, EffectsOverlapAndChannelVolumeAppliesToSoundingClips) {
    NullAudio out;
    EffectsChannel fx(out);
    fx.PlayOneShot("swap");
    fx.PlayOneShot("swap");
    // Clips already sounding are reached by a volume command for the whole channel: 0.5, then 0
    // for mute, then 0.5 again. No command goes out when the resulting volume is unchanged, and
    // 2.0 is cut to 1.
    fx.SetVolume(0.5f);
    fx.SetMute(true);
    fx.SetMute(false);
    EXPECT_EQ(out.calls, (std::vector<std::string>{"effect swap 1", "effect swap 1", "effects volume 0.5",
                                                    "effects volume 0", "effects volume 0.5"}));
    out.calls.clear();
    fx.SetVolume(0.5f);  // what the output already has
    fx.SetMute(false);
    EXPECT_TRUE(out.calls.empty());
    fx.SetVolume(2.0f);
    EXPECT_EQ(out.calls, (std::vector<std::string>{"effects volume 1"}));
}

TEST(EngineDateTime, FormatParseRoundTrip) {
    // The edges: a leap day, the start of 1970 and the second before it, and 1 March 2100, a year
    // without a leap day.
    for (const char* text : {"2026-12-22T20:31:00", "1970-01-01T00:00:00", "2024-02-29T23:59:59", "1969-12-31T23:59:59",
                             "2100-03-01T00:00:01"}) {
        auto t = DateTime::Parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->Format(), text);
    }
    auto t = DateTime::Parse("2026-12-22T20:31:05");
    EXPECT_EQ(t->Year(), 2026);
    EXPECT_EQ(t->Month(), 12);
    EXPECT_EQ(t->Day(), 22);
    EXPECT_EQ(t->Hour(), 20);
    EXPECT_EQ(t->Minute(), 31);
    EXPECT_EQ(t->Second(), 5);
}

TEST(EngineDateTime, ParseRejectsWhatIsNotADateTime) {
    // The whole text must fit the form, so a missing time or a trailing Z fails, as do fields out
    // of range such as hour 24 or 29 February 2023.
    for (const char* text : {"", "2026-12-22", "2026-12-22 20:31:00", "2026-13-01T00:00:00", "2023-02-29T00:00:00",
                             "2026-12-22T24:00:00", "2026-12-22T20:60:00", "2026-12-22T20:31:00Z", "abcd-12-22T20:31:00",
                             "2026-12-22T20:31:0x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(EngineNumberText, FloatReadersAgreeOnWholeTexts) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // strtof alone would take "+5", " 5" and "0x10" and would stop quietly at the x of "5x"; both
    // readers must refuse them.
    const Case cases[] = {{"25", true, 25}, {"12.5", true, 12.5f}, {"-3", true, -3}, {".5", true, 0.5f},
                          {"1e2", true, 100}, {"", false, 0}, {"+5", false, 0}, {" 5", false, 0},
                          {"5 ", false, 0}, {"5x", false, 0}, {"0x10", false, 0}, {"abc", false, 0}};
    for (const Case& c : cases) {
        for (auto* read : {&ParseFloat, &ParseFloatWithStrtof}) {
            // No accepted case has this value, so finding it again shows that a failed read leaves
            // the output alone.
            float v = -1;
            EXPECT_EQ(read(c.text, v), c.ok) << '"' << c.text << '"';
            EXPECT_FLOAT_EQ(v, c.ok ? c.value : -1) << '"' << c.text << '"';
        }
    }
}

TEST(EngineDateTime, SpansAcrossDaysAndMonths) {
    DateTime a = *DateTime::Parse("2026-12-31T23:00:00");
    DateTime b = a + TimeSpan::FromSeconds(6 * 3600);
    EXPECT_EQ(b.Format(), "2027-01-01T05:00:00");
    TimeSpan d = b - a;
    EXPECT_EQ(d.TotalHours(), 6);
    TimeSpan left = TimeSpan::FromSeconds(5 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(left.Hours(), 5);
    EXPECT_EQ(left.Minutes(), 59);
    EXPECT_EQ(left.Seconds(), 59);
    EXPECT_LT(left, TimeSpan::FromSeconds(6 * 3600));
}

TEST(EngineClock, SimClockFollowsFramesAndMovesBothWays) {
    App app;
    DateTime start = *DateTime::Parse("2026-12-22T20:31:00");
    auto clock = std::make_unique<SimClock>(start);
    // Taken before the move: the App owns the clock afterwards, and the pointer is valid while it
    // keeps that clock.
    SimClock* sim = clock.get();
    app.SetClock(std::move(clock));
    Frames(app, 60);
    // Sixty frames must add up to exactly one second, though 1/60 has no exact float.
    EXPECT_EQ((app.GetClock().Now() - start).Micros(), 1000000);
    sim->Advance(-3600);
    EXPECT_EQ(app.GetClock().Now().Format(), "2026-12-22T19:31:01");
    // 216,000 frames make up the hour just taken off.
    Frames(app, 3600 * 60);
    EXPECT_EQ(app.GetClock().Now().Format(), "2026-12-22T20:31:01");
}

TEST(EngineClock, SystemClockIsNearLocalNow) {
    SystemClock c;
    DateTime a = c.Now();
    EXPECT_GT(a.Year(), 2000);
    EXPECT_TRUE(DateTime::Parse(a.Format()));
}

TEST(EngineRandom, SeededSequencesRepeatAndStayInRange) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 100));
        sb.push_back(b.Range(0, 100));
        sc.push_back(c.Range(0, 100));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so this gives 0 or 1; the float range may
        // touch both ends, and an empty range returns its bound.
        int v = r.Range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
        seen.insert(v);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(EngineLog, ListenersSeeLinesWithLevel) {
    std::vector<std::string> lines;
    int id = Log::AddListener([&](LogLevel l, std::string_view m) {
        lines.push_back(std::string(l == LogLevel::Error ? "E " : "I ") + std::string(m));
    });
    App app;
    EXPECT_FALSE(app.LoadSceneAsync("Nowhere"));
    // The listener holds a reference to lines, so it is removed before lines goes out of scope;
    // the Info line that follows must not arrive.
    Log::RemoveListener(id);
    Log::Info("not seen");
    EXPECT_EQ(lines, (std::vector<std::string>{"E no scene named \"Nowhere\""}));
}

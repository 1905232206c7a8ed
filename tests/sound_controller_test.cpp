/*
 * Runs SoundController inside an engine App whose audio output only records, and checks which
 * clips and volumes reach it. SetUp loads the Start scene, which creates the controller, and one
 * frame later the instance is ready for the test. The other scenes hold a node that asks for
 * game-play music, which makes screen changes testable. A request passes from the controller
 * through the app's Music or Effects channel to TrackingAudio; the channel keeps the requested
 * volume, while the output shows the one in force, and the two differ under mute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/NullBackend.h"
#include "shell/SoundController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Remembers when the music stream last started, so a test can read how far the track has got.
class TrackingAudio : public engine::NullAudio {
public:
    // Must be set before the first music request, because PlayMusic reads the time through it.
    const engine::App* app = nullptr;
    double startedAt = 0;
    int musicStarts = 0;
    void PlayMusic(const std::string& clip, bool loop, float volume) override {
        // The base class keeps the call log that the tests read, so the call has to be passed on.
        NullAudio::PlayMusic(clip, loop, volume);
        startedAt = app->Time();
        ++musicStarts;
    }
    // Seconds since the last start. Muting or stopping does not hold it, so a value that keeps
    // growing over several requests shows that none of them restarted the track.
    double Position() const { return app->Time() - startedAt; }
    int Effects(const std::string& clip) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            // Finding the text at position 0 makes this a prefix test, and the space after the
            // clip name stops a longer name with the same beginning from matching.
            return c.rfind("effect " + clip + " ", 0) == 0;
        }));
    }
    int AllEffects() const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& c) { return c.rfind("effect ", 0) == 0; }));
    }
};

// A screen that asks for music when it starts, as every screen of the game does.
class MusicRequester : public engine::Node {
protected:
    // Uses the instance directly, so a scene with this node may load only after the Start scene
    // has made the controller.
    void Start() override { SoundController::instance->PlayMusic(TypeMusic::gameplay); }
};

class SoundControllerTest : public ::testing::Test {
protected:
    // Declared before app, which holds a pointer to it: members are destroyed in reverse order, so
    // the output outlives the app.
    TrackingAudio audio;
    engine::App app{engine::Backend{nullptr, &audio, nullptr}};
    SoundController* controller = nullptr;

    void SetUp() override {
        audio.app = &app;
        app.RegisterScene("Start", [](engine::App&, engine::Node& root) {
            root.CreateChild<SoundController>("SoundController");
        });
        for (const char* screen : {"Home", "Level", "GamePlay"})
            app.RegisterScene(screen, [](engine::App&, engine::Node& root) {
                root.CreateChild<MusicRequester>("Screen");
            });
        app.LoadSceneAsync("Start");
        // The load is only requested above; this frame carries it out and creates the controller.
        Frames(1);
        controller = SoundController::instance;
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // controller without checking it.
        ASSERT_NE(controller, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }

    // Seeds the random source so that the first game-play request picks this track (0 or 1).
    void SeedFor(int track) {
        // Tries seeds until a separate generator gives the wanted track on its first draw, then
        // seeds the app with that one. This works only while the controller picks with the same
        // Range(0, 2) call and nothing else draws from the app's source in between.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, 2) == track) {
                app.GetRandom().Seed(seed);
                return;
            }
        }
    }
};

TEST_F(SoundControllerTest, WakesAsInstanceAndIsKeptAcrossScenes) {
    // The controller hangs under the kept root and not under the scene's root, which is why the
    // scene changes below leave it alive.
    EXPECT_EQ(controller->Parent(), &app.KeptRoot());
    EXPECT_EQ(controller->music, &app.Music());
    EXPECT_EQ(controller->sound, &app.Effects());
    EXPECT_TRUE(app.Music().loop);
    for (const char* screen : {"GamePlay", "Level", "Home"}) {
        app.LoadSceneAsync(screen);
        Frames(2);
        EXPECT_EQ(SoundController::instance, controller) << screen;
        // Finding the same node by name shows that the screen change did not leave another
        // controller in front of it.
        EXPECT_EQ(app.FindNode("SoundController"), controller) << screen;
    }
}

TEST_F(SoundControllerTest, InstanceIsClearedWhenTheControllerIsDestroyed) {
    controller->Destroy();
    // The destruction is given a frame to take effect before the instance is read.
    Frames(1);
    EXPECT_EQ(SoundController::instance, nullptr);
}

// --- effects

struct EffectCase {
    // A plain int, so the table can also hold numbers that stand for no sound, such as -1 and 100.
    int value;
    const char* clip;  // nullptr: nothing plays
};

TEST_F(SoundControllerTest, EveryValuePlaysItsClipAtVolumeOne) {
    const std::vector<EffectCase> cases = {
        {-1, nullptr},
        {0, nullptr},
        {1, "button"},
        {2, "tapBlockNormal"},
        {3, "tapUp"},
        {4, "icedrop"},
        {5, "stopblockdrop"},
        {6, "fireblockdrop"},
        {7, "tree"},
        {8, "icesmoke"},
        {9, "coin"},
        {10, "hint"},
        {11, "complete"},
        {12, "showpopup"},
        {13, "hidepopup"},
        {14, "reward"},
        {15, nullptr},
        {16, "iceJump"},
        {18, "noMove"},
        {19, "tapBlockFire"},
        {20, "tapBlockStop"},
        {21, "undo"},
        {22, "moveFireBlock"},
        {23, nullptr},
        {100, nullptr},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        controller->PlaySound(TypeSound::swap);  // leaves the channel at 0.5
        Frames(10);                               // past the swap gate
        // Drops the swap sound from the log, so that the counts below cover the tested value
        // alone.
        audio.calls.clear();
        controller->PlaySound(static_cast<TypeSound>(c.value));
        // The channel was at 0.5, so 1 shows that the request set the volume. This is also
        // expected of values that play nothing.
        EXPECT_FLOAT_EQ(app.Effects().Volume(), 1.0f);
        EXPECT_FLOAT_EQ(audio.effectsVolume, 1.0f);
        if (c.clip) {
            EXPECT_EQ(audio.AllEffects(), 1);
            EXPECT_EQ(audio.Effects(c.clip), 1);
        } else {
            EXPECT_EQ(audio.AllEffects(), 0);
        }
    }
}

TEST_F(SoundControllerTest, EffectsOverlapAndTheChannelVolumeFollowsTheLatestRequest) {
    controller->PlaySound(TypeSound::icedrop);
    controller->PlaySound(TypeSound::icedrop);
    controller->PlaySound(TypeSound::swap);
    // The second request neither replaces the first nor is dropped; only swap has a gate.
    EXPECT_EQ(audio.Effects("icedrop"), 2);
    EXPECT_FLOAT_EQ(app.Effects().Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.5f);  // also the clips still sounding
    Frames(3);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.5f);  // stays until the next request
    controller->PlaySound(TypeSound::button);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 1.0f);
}

// --- the swap gate

struct SwapCase {
    const char* name;
    std::vector<int> requestsAfterFrame;  // frames counted from the first request (frame 0)
    int sounds;
};

// Requests made between frames, as after the routine step: the gate opens in the 8th frame after a
// sound (8/60 s is the first frame time reaching 0.125 s).
TEST_F(SoundControllerTest, SwapGateLetsOneSoundThroughPerEighthOfASecond) {
    // Worked through for 17 frames in a row: sounds come at frames 0, 8 and 16, and the rest are
    // dropped. In the last case the request at 7 is dropped and 8 still sounds, being 8 frames
    // after the sound at 0; then 15 is dropped and 16 sounds.
    const std::vector<SwapCase> cases = {
        {"two within 0.125 s", {0, 7}, 1},
        {"third in the first frame past 0.125 s", {0, 7, 8}, 2},
        {"every frame for 17 frames", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 3},
        {"a burst in one frame", {0, 0, 0, 0}, 1},
        {"gate measured from the last sound, not the dropped request", {0, 7, 8, 15, 16}, 3},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 20 frames are a third of a second, enough to open the gate that the previous case may
        // have left shut.
        Frames(20);
        audio.calls.clear();
        int frame = 0;
        for (int at : c.requestsAfterFrame) {
            // Requests with the same frame number run zero frames in between, which is how the
            // burst stays within one frame.
            Frames(at - frame);
            frame = at;
            controller->PlaySound(TypeSound::swap);
            // Checked after each request, so even a dropped one must set the channel volume.
            EXPECT_FLOAT_EQ(app.Effects().Volume(), 0.5f);
        }
        EXPECT_EQ(audio.Effects("swap"), c.sounds);
        EXPECT_EQ(audio.AllEffects(), c.sounds);
    }
}

// Nodes update before routines resume, so a request from Update in the frame the gate opens is
// still dropped and the next frame's gets through.
TEST_F(SoundControllerTest, SwapFromUpdateGetsThroughTheFrameAfterTheGateOpens) {
    struct Stepper : engine::Node {
        std::vector<int> onFrames;
        int frame = 0;
        void Update(float) override {
            // The counter rises once per Update whether or not this frame is in the list, so it
            // numbers the frames from 0.
            if (std::find(onFrames.begin(), onFrames.end(), frame++) != onFrames.end())
                SoundController::instance->PlaySound(TypeSound::swap);
        }
    };
    auto* stepper = app.Spawn<Stepper>("Stepper");
    // The request in frame 0 sounds, the one in frame 8 comes just before the gate opens and is
    // dropped, and the one in frame 9 sounds: two in all.
    stepper->onFrames = {0, 8, 9};
    Frames(10);
    EXPECT_EQ(audio.Effects("swap"), 2);
}

TEST_F(SoundControllerTest, SwapGateReopensWhenTheControllerWasHiddenDuringItsWait) {
    controller->PlaySound(TypeSound::swap);
    controller->SetActive(false);
    Frames(20);
    controller->SetActive(true);
    // No frame runs between showing the controller and this request, so the gate must already be
    // open here.
    controller->PlaySound(TypeSound::swap);
    EXPECT_EQ(audio.Effects("swap"), 2);
}

// --- music

TEST_F(SoundControllerTest, FirstGamePlayRequestPicksATrackByTheRandomSource) {
    const std::vector<std::string> tracks = {"bgGamePlay_1", "bgGamePlay_2"};
    for (int track : {0, 1}) {
        SCOPED_TRACE(tracks[track]);
        // With its clip name still set, a stopped game-play track would be started again without a
        // new draw. Clearing the name makes each round a first request.
        app.Music().clip.clear();
        app.Music().Stop();
        audio.calls.clear();
        SeedFor(track);
        controller->PlayMusic(TypeMusic::gameplay);
        EXPECT_EQ(app.Music().clip, tracks[track]);
        ASSERT_FALSE(audio.calls.empty());
        EXPECT_EQ(audio.calls.back(), "music " + tracks[track] + " loop 0.25");
        EXPECT_FLOAT_EQ(app.Music().Volume(), 0.25f);
    }
}

TEST_F(SoundControllerTest, GamePlayRequestLeavesAPlayingTrackAtItsPositionAndVolume) {
    SeedFor(1);
    controller->PlayMusic(TypeMusic::gameplay);
    ASSERT_EQ(app.Music().clip, "bgGamePlay_2");
    Frames(90);
    app.Music().SetVolume(0.7f);  // a volume the controller did not set must survive too
    // Reseeding before each request means that a repeated draw would not keep landing on one fixed
    // result; the playing track must stay whatever the source holds.
    for (uint64_t seed : {1, 2, 3, 4}) {
        app.GetRandom().Seed(seed);
        controller->PlayMusic(TypeMusic::gameplay);
    }
    EXPECT_EQ(audio.musicStarts, 1);
    EXPECT_EQ(app.Music().clip, "bgGamePlay_2");
    EXPECT_FLOAT_EQ(app.Music().Volume(), 0.7f);
    // 90 frames of 1/60 s make 1.5 s, counted from the one start.
    EXPECT_NEAR(audio.Position(), 1.5, 1e-6);
}

// The channel loops, so it stops only when told to or when the output loses the stream (a clip that
// could not be opened, a device lost); a request then starts the same track again from its start.
TEST_F(SoundControllerTest, GamePlayRequestRestartsAStoppedTrack) {
    for (bool byChannel : {true, false}) {
        SCOPED_TRACE(byChannel ? "stopped by the channel" : "stream ended in the output");
        // Forgets the track of the previous round, so that SeedFor(0) decides this one.
        app.Music().clip.clear();
        SeedFor(0);
        controller->PlayMusic(TypeMusic::gameplay);
        Frames(30);
        // Stop goes through the channel, while the other way changes only the output's flag. The
        // controller must notice both, so what the channel was last told is not enough.
        if (byChannel)
            app.Music().Stop();
        else
            audio.musicPlaying = false;
        const int starts = audio.musicStarts;
        app.GetRandom().Seed(12345);  // no new draw may happen
        controller->PlayMusic(TypeMusic::gameplay);
        // Exactly one more start, and with the first track again, although the source was reseeded
        // after that track was picked.
        EXPECT_EQ(audio.musicStarts, starts + 1);
        EXPECT_EQ(audio.calls.back(), "music bgGamePlay_1 loop 0.25");
        EXPECT_NEAR(audio.Position(), 0.0, 1e-9);
    }
}

TEST_F(SoundControllerTest, HomeAndGamePlayMusicSwitchWithTheirVolumes) {
    SeedFor(0);
    controller->PlayMusic(TypeMusic::home);
    EXPECT_EQ(audio.calls.back(), "music bgHome loop 1");
    Frames(10);
    controller->PlayMusic(TypeMusic::home);
    // The second home request finds its clip playing and starts nothing.
    EXPECT_EQ(audio.musicStarts, 1);

    controller->PlayMusic(TypeMusic::gameplay);
    EXPECT_EQ(audio.calls.back(), "music bgGamePlay_1 loop 0.25");
    controller->PlayMusic(TypeMusic::home);
    EXPECT_EQ(audio.calls.back(), "music bgHome loop 1");
    // Home, game-play and home again: each change of clip is a start, and coming back to home does
    // not resume the earlier stream.
    EXPECT_EQ(audio.musicStarts, 3);
}

TEST_F(SoundControllerTest, TrackKeepsPlayingAcrossScreens) {
    SeedFor(1);
    // GamePlay stands twice in a row to cover a screen that is loaded again over itself.
    for (const char* screen : {"Home", "Level", "GamePlay", "GamePlay", "Home"}) {
        app.LoadSceneAsync(screen);
        Frames(60);
    }
    EXPECT_EQ(audio.musicStarts, 1);
    EXPECT_EQ(app.Music().clip, "bgGamePlay_2");
    EXPECT_TRUE(app.Music().IsPlaying());
    // Five screens of 60 frames make 300, and the track starts within the first of them, so 299
    // have passed.
    EXPECT_NEAR(audio.Position(), 299 * kFrame, 1e-4);  // started in the first screen's first frame
}

// --- mute

TEST_F(SoundControllerTest, MutedMusicKeepsAdvancingAndResumesWhereItGot) {
    SeedFor(0);
    controller->PlayMusic(TypeMusic::gameplay);
    Frames(60);
    controller->MusicOff();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    // Mute brings the output to silence but does not stop the stream, so the track goes on
    // unheard.
    EXPECT_TRUE(app.Music().IsPlaying());
    Frames(120);
    controller->PlayMusic(TypeMusic::gameplay);  // a screen opening while muted
    Frames(60);
    controller->MusicOn();
    // The volume comes back from the channel, which kept 0.25 during the mute.
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(app.Music().Volume(), 0.25f);
    EXPECT_EQ(audio.musicStarts, 1);
    // 60 + 120 + 60 frames make 4 s from the single start, with the muted stretch included.
    EXPECT_NEAR(audio.Position(), 4.0, 1e-4);
}

TEST_F(SoundControllerTest, MutedEffectsKeepTheirVolumeLogic) {
    controller->SoundOff();
    controller->PlaySound(TypeSound::swap);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.0f);
    // The channel takes the requested 0.5 while the output stays at 0, so unmuting below can apply
    // the latest request.
    EXPECT_FLOAT_EQ(app.Effects().Volume(), 0.5f);
    controller->SoundOn();
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.5f);
}

TEST_F(SoundControllerTest, SetOffAndSetOnSwitchBothChannels) {
    controller->SetOff();
    EXPECT_TRUE(app.Music().Mute());
    EXPECT_TRUE(app.Effects().Mute());
    controller->SetOn();
    EXPECT_FALSE(app.Music().Mute());
    EXPECT_FALSE(app.Effects().Mute());
    // After both channels were switched together, this shows that MusicOff leaves the effects
    // alone.
    controller->MusicOff();
    EXPECT_TRUE(app.Music().Mute());
    EXPECT_FALSE(app.Effects().Mute());
}

}  // namespace

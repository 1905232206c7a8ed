#include "art/sound/EffectKit.h"
#include "art/sound/Effects.h"
#include "art/sound/Sequencer.h"
#include "art/sound/Voices.h"

namespace synth::effects {
namespace {

const ReverbSettings kHall{0.7, 0.35, 0.22, 1.0, 0.9, 0.01};
const ReverbSettings kRoom{0.45, 0.45, 0.16, 1.0, 0.8, 0.0};

// Renders a phrase with its voices into a mono clip, its last half second fading as it rings on,
// and finishes it in the hall.
Rendered Phrase(double bpm, double seconds, std::initializer_list<std::pair<Part, const char*>> lines) {
    Sequencer seq(bpm, seconds, 1);
    for (const auto& [part, text] : lines) seq.Play(part, 0.0, text);
    if (!seq.Error().empty()) return {AudioBuffer(), seq.Error()};
    std::vector<float> dry = seq.Mix().Samples();
    FadeEnds(dry, 0.0, 0.5);
    return {Finish(std::move(dry), &kHall, 1.5), {}};
}

}  // namespace

AudioBuffer Coin() {
    // The classic two-step ping, a fourth up.
    return Finish(Layers({{FmTone({988, 0.0, 0.8f, 141}, {2.0, 0.5, 0.05, 0.12})},
                          {FmTone({1319, 0.0, 1.0f, 142}, {2.0, 0.5, 0.08, 0.55}), 0.075}}),
                  &kRoom, 0.4);
}

Rendered Hint() {
    // A quick upward sparkle on glassy chimes.
    return Phrase(240, 1.4, {{{Chime, 1.0f}, "E6/.25:.6 G#6/.25:.7 B6/.25:.8 E7/1:.9"},
                             {{Bell, 0.35f}, "r/.75 E6/1"}});
}

Rendered Complete() {
    // A rising arpeggio that blooms into a bright major chord.
    return Phrase(150, 2.4, {{{Bell, 0.8f}, "C5/.5:.7 E5/.5:.75 G5/.5:.8 C6/.5:.85 E6/2"},
                             {{Mallet, 0.5f}, "C5/.5 E5/.5 G5/.5 C6/.5 G5+C6/2"},
                             {{Chime, 0.4f}, "r/2 G6+C7/2"}});
}

Rendered Reward() {
    // A little fanfare up the G major chord, then a shower of sparkles.
    return Phrase(180, 2.4, {{{Bell, 0.8f}, "G5/.5:.7 B5/.5:.75 D6/.5:.8 G6/1.5"},
                             {{Mallet, 0.45f}, "G4/.5 B4/.5 D5/.5 G5+B5+D6/1.5"},
                             {{Chime, 0.35f}, "r/1.5 D7/.25:.5 B6/.25:.45 G6/.25:.5 D7/.25:.4 G7/1:.35"}});
}

AudioBuffer ShowPopup() {
    // A soft whoosh upward.
    return Finish(Layers({{Hiss(0.3, Pass::band, 500, 3000, 1.2, 151, SwellEnv(0.12, 0.03, 0.15))},
                          {Sweep(0.25, 600, 1200, Wave::sine, SwellEnv(0.1, 0.02, 0.13)), 0.0, 0.08f}}),
                  &kRoom, 0.3);
}

AudioBuffer HidePopup() {
    // The same whoosh falling away.
    return Finish(Layers({{Hiss(0.28, Pass::band, 3000, 500, 1.2, 161, SwellEnv(0.08, 0.03, 0.17))},
                          {Sweep(0.24, 1200, 600, Wave::sine, SwellEnv(0.06, 0.02, 0.16)), 0.0, 0.08f}}),
                  &kRoom, 0.3);
}

AudioBuffer IceJump() {
    // A springy upward glide landing on a chime.
    return Finish(Layers({{Sweep(0.18, 380, 980, Wave::triangle, StrikeEnv(0.004, 0.14)), 0.0, 0.7f},
                          {FmTone({1319, 0.0, 0.8f, 171}, {3.5, 0.35, 0.04, 0.35}), 0.05}}),
                  &kRoom, 0.4);
}

AudioBuffer Undo() {
    // Rewinding: a falling breath and two chimes stepping down.
    return Finish(Layers({{Hiss(0.3, Pass::band, 2600, 700, 1.0, 181, SwellEnv(0.06, 0.05, 0.18)), 0.0, 0.6f},
                          {FmTone({1976, 0.0, 0.7f, 182}, {3.5, 0.3, 0.03, 0.25})},
                          {FmTone({1319, 0.0, 0.8f, 183}, {3.5, 0.3, 0.03, 0.35}), 0.08}}),
                  &kRoom, 0.4);
}

}  // namespace synth::effects

#include "art/sound/EffectKit.h"
#include "art/sound/Effects.h"
#include "art/sound/Voices.h"

namespace synth::effects {
namespace {

const ReverbSettings kRoom{0.45, 0.45, 0.16, 1.0, 0.8, 0.0};

std::vector<float> Thud(double from, double to, double t60) {
    return Layers({{Sweep(t60 * 1.5, from, to, Wave::sine, StrikeEnv(0.002, t60))},
                   {Hiss(0.08, Pass::low, 900, 200, 0.7, 71, StrikeEnv(0.001, 0.05)), 0.0, 0.5f}});
}

}  // namespace

AudioBuffer IceDrop() {
    // Ice settling: two glassy clinks over a small soft landing.
    return Finish(Layers({{FmTone({2093, 0.0, 1.0f, 81}, {2.76, 0.3, 0.02, 0.45})},
                          {FmTone({3136, 0.0, 1.0f, 82}, {2.76, 0.2, 0.015, 0.3}), 0.012, 0.45f},
                          {Thud(190, 95, 0.05), 0.0, 0.35f}}),
                  &kRoom, 0.5);
}

AudioBuffer StopBlockDrop() {
    // A stone block coming to rest: a deep round thud with a dull knock.
    return Finish(Layers({{Thud(140, 55, 0.2)},
                          {Hiss(0.05, Pass::band, 420, 300, 2.0, 91, StrikeEnv(0.0005, 0.03)), 0.0, 0.6f}}),
                  &kRoom, 0.5);
}

AudioBuffer FireBlockDrop() {
    // A fire block landing: a thump, then sizzle and crackle dying away.
    return Finish(Layers({{Thud(160, 70, 0.15)},
                          {Shaped(Crackle(0.5, 140, 2600, 101), StrikeEnv(0.001, 0.4)), 0.01, 0.8f},
                          {Hiss(0.45, Pass::band, 3200, 1500, 0.9, 102, StrikeEnv(0.01, 0.35)), 0.0, 0.3f}}),
                  &kRoom, 0.5);
}

AudioBuffer Tree() {
    // Ice settling on a bonsai: a leafy rustle and two wooden notes, a fifth apart.
    return Finish(Layers({{Hiss(0.25, Pass::band, 2800, 4200, 0.8, 111, SwellEnv(0.02, 0.03, 0.18)), 0.0, 0.35f},
                          {Mallet({784, 0.0, 0.9f, 112})},
                          {Mallet({1175, 0.0, 0.7f, 113}), 0.07}}),
                  &kRoom, 0.5);
}

AudioBuffer IceSmoke() {
    // Fire meeting ice: a steam hiss that fades upward, over a soft low puff.
    return Finish(Layers({{Hiss(0.75, Pass::band, 4200, 2000, 0.8, 121, SwellEnv(0.04, 0.18, 0.5))},
                          {Hiss(0.3, Pass::low, 700, 300, 0.7, 122, StrikeEnv(0.01, 0.2)), 0.0, 0.6f},
                          {Shaped(Crackle(0.4, 60, 1800, 123), StrikeEnv(0.001, 0.3)), 0.02, 0.4f}}),
                  &kRoom, 0.5);
}

AudioBuffer MoveFireBlock() {
    // A fire block setting off: a rising flame whoosh full of crackle.
    return Finish(Layers({{Hiss(0.55, Pass::low, 400, 2600, 0.9, 131, SwellEnv(0.15, 0.1, 0.3))},
                          {Shaped(Crackle(0.55, 160, 2400, 132), SwellEnv(0.05, 0.2, 0.3)), 0.0, 0.8f},
                          {Sweep(0.5, 85, 120, Wave::sine, SwellEnv(0.08, 0.15, 0.25)), 0.0, 0.35f}}),
                  &kRoom, 0.5);
}

}  // namespace synth::effects

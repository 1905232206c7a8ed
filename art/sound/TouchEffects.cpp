#include "art/sound/EffectKit.h"
#include "art/sound/Effects.h"
#include "art/sound/Voices.h"

namespace synth::effects {
namespace {

const ReverbSettings kSmallRoom{0.3, 0.5, 0.12, 1.0, 0.8, 0.0};

}  // namespace

AudioBuffer Button() {
    // A soft rounded pop with a faint bright edge.
    return Finish(Layers({{Sweep(0.09, 1300, 880, Wave::sine, StrikeEnv(0.001, 0.07))},
                          {Sweep(0.05, 2600, 1900, Wave::sine, StrikeEnv(0.001, 0.025)), 0.0, 0.25f},
                          {Hiss(0.01, Pass::high, 3000, 3000, 0.7, 11, StrikeEnv(0.0003, 0.006)), 0.0, 0.2f}}),
                  &kSmallRoom, 0.3);
}

AudioBuffer TapBlockNormal() {
    // The block's ice lifts: a glassy tink over a small upward pop.
    return Finish(Layers({{FmTone({1568, 0.0, 1.0f, 21}, {3.5, 0.45, 0.03, 0.35})},
                          {Sweep(0.07, 420, 760, Wave::sine, StrikeEnv(0.002, 0.05)), 0.0, 0.6f}}),
                  &kSmallRoom, 0.3);
}

AudioBuffer TapBlockFire() {
    // A warm lift with embers popping.
    return Finish(Layers({{Sweep(0.14, 300, 520, Wave::triangle, StrikeEnv(0.004, 0.11))},
                          {Shaped(Crackle(0.3, 90, 2200, 31), StrikeEnv(0.001, 0.25)), 0.0, 0.9f},
                          {Hiss(0.2, Pass::low, 1800, 900, 0.7, 32, StrikeEnv(0.01, 0.15)), 0.0, 0.3f}}),
                  &kSmallRoom, 0.3);
}

AudioBuffer TapBlockStop() {
    // A wooden knock: a low falling body and a short hollow click.
    return Finish(Layers({{Sweep(0.16, 260, 185, Wave::sine, StrikeEnv(0.001, 0.1))},
                          {Hiss(0.04, Pass::band, 950, 700, 3.0, 41, StrikeEnv(0.0005, 0.02)), 0.0, 0.7f}}),
                  &kSmallRoom, 0.3);
}

AudioBuffer TapUp() {
    // Letting go: a gentle falling blip.
    return Finish(Layers({{Sweep(0.08, 980, 640, Wave::sine, StrikeEnv(0.002, 0.06))},
                          {Hiss(0.008, Pass::high, 4000, 4000, 0.7, 51, StrikeEnv(0.0003, 0.004)), 0.0, 0.15f}}),
                  &kSmallRoom, 0.25);
}

AudioBuffer Swap() {
    // One step of a sliding piece: a tiny airy tick, short enough to repeat eight times a second.
    return Finish(Layers({{Hiss(0.05, Pass::band, 5200, 3800, 1.4, 61, StrikeEnv(0.001, 0.045))},
                          {Sweep(0.05, 2500, 2150, Wave::sine, StrikeEnv(0.001, 0.035)), 0.0, 0.35f}}),
                  nullptr, 0.0);
}

AudioBuffer NoMove() {
    // A soft double bonk, the second a little lower: "that does not go".
    auto bonk = [](double from, double to) {
        return Sweep(0.2, from, to, Wave::triangle, StrikeEnv(0.006, 0.13));
    };
    std::vector<float> mono = Layers({{bonk(235, 205)}, {bonk(200, 172), 0.11, 0.85f}});
    Filter soft(Pass::low, 900, 0.6);
    for (float& s : mono) s = soft.Process(s);
    return Finish(std::move(mono), &kSmallRoom, 0.3);
}

}  // namespace synth::effects

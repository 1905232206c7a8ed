/*
 * Maps an Ease and a progress value to eased progress through one table of functions. Evaluate
 * settles bad curves and the two ends itself, then calls the table entry. Within a family, Out
 * turns the ease-in function around and InOut joins two half-size copies of it; bounce starts from
 * its ease-out form instead.
 */
#include "engine/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// InOut halves the height of each half, and the overshoot with it. The larger constant makes up
// for that, so both back forms overshoot by about a tenth.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with one steepness, each shifted to its own lowest point; the added constant is
// the height of that dip. At t = 1.5 / 2.75 the result is 0.75, and at 2 / 2.75 it is back at 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With InQuad, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would give 2^-10 at 0, not 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBackStrong(float t) { return (kBackInOut + 1) * t * t * t - kBackInOut * t * t; }
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float Out(float t, float (*in)(float)) { return 1 - in(1 - t); }

using Fn = float (*)(float);

// Indexed by Ease.
const Fn kTable[] = {
    [](float t) { return t; },
    InQuad, [](float t) { return Out(t, InQuad); }, [](float t) { return InOut(t, InQuad); },
    InCubic, [](float t) { return Out(t, InCubic); }, [](float t) { return InOut(t, InCubic); },
    InQuart, [](float t) { return Out(t, InQuart); }, [](float t) { return InOut(t, InQuart); },
    InQuint, [](float t) { return Out(t, InQuint); }, [](float t) { return InOut(t, InQuint); },
    InSine, [](float t) { return Out(t, InSine); }, [](float t) { return InOut(t, InSine); },
    InExpo, [](float t) { return t >= 1 ? 1.0f : Out(t, InExpo); },
    [](float t) { return t <= 0 ? 0.0f : t >= 1 ? 1.0f : InOut(t, InExpo); },
    InCirc, [](float t) { return Out(t, InCirc); }, [](float t) { return InOut(t, InCirc); },
    InBack, [](float t) { return Out(t, InBack); }, [](float t) { return InOut(t, InBackStrong); },
    InElastic, [](float t) { return Out(t, InElastic); }, [](float t) { return InOut(t, InElastic); },
    InBounce, OutBounce, [](float t) { return InOut(t, InBounce); },
};
// Catches a missing or extra entry, but not two in the wrong order.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<int>(Ease::Count), "one curve per Ease");

}  // namespace

float Evaluate(Ease ease, float t) {
    int i = static_cast<int>(ease);
    // An unknown value falls back to entry 0, the linear curve.
    if (i < 0 || i >= static_cast<int>(Ease::Count)) i = 0;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kTable[i](t);
}

}  // namespace engine

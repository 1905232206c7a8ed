#pragma once
// Easing curves: a plain table of functions from progress 0..1 to eased progress (1 at 1).
// Back curves overshoot with 1.70158 (2.5949095 for in-out), elastic and bounce are the usual ones.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

float Evaluate(Ease ease, float t);

}  // namespace engine

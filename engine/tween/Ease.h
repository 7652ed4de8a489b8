// The shapes a tween can take between its start and its end: how fast a slide, a fade or a pop
// picks up and settles. Every tween eases quadratically out unless told otherwise; sequences run
// linearly so that the timers built from them fire on the second.
#pragma once

namespace Engine
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing
{
// Progress 0..1 in, eased progress out: 0 at 0 and 1 at 1, overshooting between them for the back
// and elastic shapes.
float Evaluate(Ease ease, float t);
}
}

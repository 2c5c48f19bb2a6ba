#pragma once

namespace tolltown {

enum class Ease {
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
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// How far a motion has come when the share `t` of its time has passed: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace tolltown

#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace tolltown {
namespace {

// Each family is given by how it starts; the other two forms are made by mirroring that.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float Pull = 1.70158f;  // Overshoots by a tenth.
    return t * t * (t + Pull * (t - 1));
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / Period);
}

// A fall and three hops, each lasting half as long as the one before.
float Bounce(float t) {
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Elastic(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace tolltown

/*
 * Keeps a scaled and an unscaled clock that only Advance moves on, so their readings hold still
 * between two calls of it.
 */
#include "engine/scene/time.h"

namespace tolltown::Time {
namespace {

struct State {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    std::int64_t Frame = 0;
} state;

}  // namespace

float Delta() {
    return state.Delta;
}

float UnscaledDelta() {
    return state.UnscaledDelta;
}

double Now() {
    return state.Now;
}

double UnscaledNow() {
    return state.UnscaledNow;
}

std::int64_t Frame() {
    return state.Frame;
}

float Scale() {
    return state.Scale;
}

void SetScale(float scale) {
    state.Scale = scale;
}

void Reset() {
    state = {};
}

// With 0.02 seconds and a scale of 0.5, Now() gains 0.01 and UnscaledNow() 0.02. Standing still,
// Now() gains nothing, but the frame still counts.
void Advance(float seconds, bool standsStill) {
    state.UnscaledDelta = seconds;
    state.Delta = standsStill ? 0 : seconds * state.Scale;
    state.UnscaledNow += state.UnscaledDelta;
    state.Now += state.Delta;
    ++state.Frame;
}

}  // namespace tolltown::Time

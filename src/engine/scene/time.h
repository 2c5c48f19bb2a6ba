// Game time, in seconds. It stands still while the app is in the background.
#pragma once

#include <cstdint>

namespace tolltown::Time {

inline constexpr float PhysicsStep = 0.02f;

float Delta();  ///< This frame's length, times the scale.
float UnscaledDelta();
double Now();  ///< Scaled time since the app started.
double UnscaledNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);  ///< Holds from the next frame.

/// For the frame loop.
void Reset();
void Advance(float seconds, bool standsStill);

}  // namespace tolltown::Time

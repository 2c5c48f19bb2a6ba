// The last steps of making a level, however its cars were placed: counting, and framing the camera.
#pragma once

#include "challenges/authoring/level_counters.h"

namespace tolltown {

/// The arrow that tells of a road's turns.
TE_Directions ArrowOf(const std::vector<Vec3>& points);

/// Lengthens a path at an end that lies on an exit tile: a car's road by `reach`, so that its car drives off the
/// screen, and a street to the horizon.
void RunOnThroughExits(SplineData& path, bool firstIsExit, bool lastIsExit, float reach);

/// A camera that shows a board between the bars of a portrait screen.
struct Framing {
    Vec3 CameraPosition;
    Vec2 Reach;  ///< From the board's middle to beyond the screen's edges, in (x, z).

    /// The board lies around the origin. Angles are in degrees.
    static Framing Of(Vec2 halfSize, float pitch, float fieldOfView);
};

/// The label of hard level `number`.
ChallengeLevelModes ModeOf(int number);

}  // namespace tolltown

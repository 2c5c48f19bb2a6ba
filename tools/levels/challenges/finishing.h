// The last steps of making a level, however its cars were placed: counting, and framing the camera.
#pragma once

#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

/// Sets LevelCarCount, and gives the level one move for each car and `addedMoveCount` more.
void CalculateLevelDataCarCount(LevelData& level, int addedMoveCount);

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

// Proves levels solvable, by the sweeps that the game itself makes. Taking a car away never blocks another, so letting
// every free car go, round after round, finds a solution whenever there is one without a crash.
#pragma once

#include <map>

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

struct Solution {
    struct Move {
        int Car = 0;     ///< From 1, as in the names of the cars' objects.
        Vec3 Direction;  ///< Of the swipe, in a parking jam.
        int Round = 0;   ///< Cars of one round can go in any order, once those of the rounds before have gone.
    };

    std::vector<Move> Moves;
    int Rounds = 0;
};

/// Throws std::runtime_error, saying why, for a level that cannot be won within its moves, or whose cars the player
/// cannot all see: one that waits off the screen, or two on one place.
Solution Solve(const LevelData& level);

/// The second half of that: throws for a car that waits off the screen, or for two that wait on one place.
void CheckCarPlaces(const LevelData& level);
/// The paths' Numbers are all alike, as in the older levels, or each its own, as the authoring window saves them.
/// Throws std::runtime_error naming two paths that share one.
void CheckPathNumbers(const LevelData& level);

/// A parking jam is proven by the sweeps of the game's hint, with each footpath taken as a wall: a solution never runs
/// a pedestrian over, whenever that pedestrian walks. A bollard counts as up.
Solution Solve(const PJ_Level& level);

}  // namespace tolltown

// Road events: the marker and its fix buttons, the blocker and its dressings, the arrow roads at the forks and the
// two fix-it games.
#pragma once

#include "scenes/game_scene.h"

namespace tolltown {

/// Needs the world and the economy.
void BuildRoadEvents(GameScene& scene);

/// At every fork of every city, an arrow road over a place for road events just beyond it, on the branch.
void BuildArrowRoads(GameScene& scene);

/// Returns the roots of the mechanic's game and of the road fix, both hidden.
std::vector<Ref<Object>> BuildFixItGames(GameScene& scene);

}  // namespace tolltown

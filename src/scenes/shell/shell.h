#pragma once

#include "scenes/game_scene.h"

namespace tolltown {

/// The tuning registry, the game state, the pools, the switches, the splash's timing and the other common services.
void BuildShell(GameScene& scene);

/// Managers that have no screen or place of their own.
void BuildLaterManagers(GameScene& scene);

}  // namespace tolltown

#pragma once

#include "scenes/game_scene.h"

namespace tolltown {

/// The traffic's managers, the camera and the big map.
void BuildWorld(GameScene& scene);

}  // namespace tolltown

#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The bridge's listener, and the placeholder that plays rewarded videos. For the game and the demo alike.
void BuildAdSide(Object& root, int canvasOrder);

}  // namespace tolltown

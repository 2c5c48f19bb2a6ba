// The game's own figures for "print stats". It only reads.
#pragma once

#include "engine/core/json.h"

namespace tolltown::GameProbe {

/// Called after every frame.
void Observe();
Json Figures();

}  // namespace tolltown::GameProbe

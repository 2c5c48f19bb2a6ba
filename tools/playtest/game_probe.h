// The game's own figures for "print stats". It only reads.
#pragma once

#include "engine/core/json.h"

namespace tolltown::GameProbe {

/// Called after every frame.
void Observe(double now);
Json Figures();

/// The second of this run at which each road level was first reached.
Json Pace();

}  // namespace tolltown::GameProbe

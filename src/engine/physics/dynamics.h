// Moves the rigid bodies. They are few and short-lived, so Bullet is handed them, and what lies near them, anew in each
// step; between steps the components hold all the state, and the game may change any of it.
#pragma once

namespace tolltown::Dynamics {

void Step();
void Reset();

}  // namespace tolltown::Dynamics

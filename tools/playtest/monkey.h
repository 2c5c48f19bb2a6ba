#pragma once

#include "playtest/player.h"

namespace tolltown {

/// Seeded random taps and drags for `seconds`, half of them on buttons that are shown.
void Monkey(Player& player, float seconds);

}  // namespace tolltown

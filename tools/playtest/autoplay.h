#pragma once

#include "playtest/player.h"

namespace tolltown {

/// A sensible player, for `seconds`: follows hints, draws roads, buys what pays, hurries the cars, watches the videos
/// that pop-ups offer and closes the rest. It looks at the screen and the prices, and acts through input alone.
void Autoplay(Player& player, float seconds);

/// Sends away whatever pop-ups cover the city, without watching a video.
void Dismiss(Player& player);

}  // namespace tolltown

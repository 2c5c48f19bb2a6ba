#pragma once

#include "playtest/player.h"

namespace tolltown {

/// A sensible player, for `seconds`: follows hints, draws roads, buys what pays, hurries the cars, watches the videos
/// that the game holds out and closes the other pop-ups, and moves on to another state once this one is complete. It
/// looks at the screen and the prices, and acts through input alone.
///
/// It stops early once `isDone` holds, and throws LineFailure when something keeps it from the city for a minute.
void Autoplay(Player& player, float seconds, const std::function<bool()>& isDone = {});

/// Sends away whatever pop-ups cover the city, without watching a video.
void Dismiss(Player& player);

/// A player who never rests: taps `target` every `every` seconds for `seconds`. A window that came by itself and has
/// been on the screen for a second is closed in place of a tap, without watching a video.
void KeepTapping(Player& player, const std::string& target, float every, float seconds);

}  // namespace tolltown

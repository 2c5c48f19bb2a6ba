#pragma once

#include "scenes/game_scene.h"

namespace tolltown {

/// The wallet, the city manager, the four upgrades and the tutorial, with their places on the city's screen.
void BuildEconomy(GameScene& scene);

void BuildWallet(GameScene& scene);
void BuildUpgrades(GameScene& scene);
void BuildTutorial(GameScene& scene);

/// The map button, the map view and the signs above the cities. Needs the world to stand.
void BuildMapView(GameScene& scene);

/// Lets the hands of the map view and the city's tap hints take turns. Needs every one of them built.
void ListHintsInTurn(GameScene& scene);

/// The hint that reminds an idle player to tap. Needs the traffic's managers.
void BuildTapReminder(GameScene& scene);

/// A hand that keeps sliding along the road that waits to be drawn.
Object& RoadTracingHand(Object& parent, Object& world);

}  // namespace tolltown

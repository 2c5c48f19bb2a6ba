#pragma once

#include "scenes/game_scene.h"

namespace tolltown {

/// The tuning registry, the game state, the pools, the switches and the other common services, with the three
/// groups of screens below.
void BuildShell(GameScene& scene);

void BuildSplash(GameScene& scene);
void BuildNotices(GameScene& scene);  ///< The toast, the first-tap hint and the no-network screen.
void BuildSettings(GameScene& scene);

/// A hand that says to tap the city. It lies on the city's screen, so it never competes with the hint to draw.
Object& BuildTapHint(GameScene& scene, std::string name);
/// The tap hint of a city in play is not seen while the player is busy pressing, nor while a road event's fix or a
/// rental's bubble asks for the player: one prompt at a time.
void GiveWayToOtherPrompts(Object& tapHint);

/// Once the whole scene stands: the toast waits while any of its pop-ups and mode screens shows.
void ListScreensThatHoldToasts(GameScene& scene);

/// The same for a mode's screen canvas that is made later, when the mode first starts: each of its panels holds it.
void HoldToastsOnScreen(Object& canvas);

/// Needs the cities to stand.
void BuildHiddenPanel(GameScene& scene);

/// Managers that have no screen or place of their own.
void BuildLaterManagers(GameScene& scene);

}  // namespace tolltown

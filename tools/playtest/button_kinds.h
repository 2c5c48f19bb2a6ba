// What a player takes a button for, going by its name and by what it shows.
#pragma once

#include "engine/ui/ui.h"

namespace tolltown::ButtonKinds {

bool IsVideo(const Button& button);

/// A video that the game holds out by itself. The shop's are not among them, since they never run out.
bool IsOfferedVideo(const Button& button);

bool IsClaim(const Button& button);
bool IsWayOut(const Button& button);
bool IsPointedAt(const Button& button);

/// The price tag of a building or a city.
bool IsForSaleInWorld(const Button& button);

/// Something that turns up in the traffic and is gone soon: the money truck, or a repair.
bool IsChanceOnTheRoad(const Button& button);

bool IsMapButton(const Button& button);
bool IsNewsOnTheMap(const Button& button);

}  // namespace tolltown::ButtonKinds

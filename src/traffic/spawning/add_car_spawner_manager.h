#pragma once

#include "traffic/spawning/spawner_registry.h"

namespace tolltown {

/// The door for vehicles that were just bought, won or printed: they drop onto the road where the player is looking.
class AddCarSpawnerManager : public Manager<AddCarSpawnerManager, SpawnerRegistry> {
public:
    /// Puts up to `count` vehicles on free nodes of the focused city; CarSpawner brings in those that find none. The
    /// caller raises the owned counts. `level` counts from 0, and a `purchase` makes a grander entrance.
    void Spawn(int count, int level, CarTypes kind, bool purchase = false);

    /// One of the city's nodes, the later ones being likelier; none when it has none.
    RouteNode* GetRandomSpawnerOfCity(const CityData* city) const;
};

}  // namespace tolltown

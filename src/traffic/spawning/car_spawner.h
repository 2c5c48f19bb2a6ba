#pragma once

#include <vector>

#include "traffic/spawning/spawner_registry.h"

namespace tolltown {

/// Keeps the traffic equal to what the player owns. A few times a second it tries every spawner node, and starts there
/// a vehicle of a kind and level of which fewer are on the road than are owned.
class CarSpawner : public Manager<CarSpawner, SpawnerRegistry> {
public:
    bool CanSpawn = false;  ///< The tutorial holds traffic back until the first road is drawn.
    std::vector<Ref<CityData>> BigMapCities;

    void OnIntersectionChanged() { ClearSpawner(); }

    /// Gives each shown city its vehicle limit and its share of the traffic.
    void SetTotalMaxCarCountOnBigMap();

    void Update() override;

private:
    Routine<> TrySoon(Ref<RouteNode> node);

    float _spawnTimer = -1;
};

/// While the player looks at the map or travels over it, traffic comes and goes through the tunnels between cities.
bool AreTunnelsOpen();

}  // namespace tolltown

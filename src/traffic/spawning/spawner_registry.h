#pragma once

#include <vector>

#include "traffic/roads/route_node.h"

namespace tolltown {

/// The nodes on which a spawner may put vehicles. Nodes add themselves when they are enabled.
class SpawnerRegistry : public Component {
public:
    std::vector<Ref<RouteNode>> Spawner;  ///< In order of registration.

    void AddSpawner(RouteNode& node) { AddOnce(Spawner, node); }
    void RemoveSpawner(RouteNode& node) { std::erase(Spawner, &node); }
    void ClearSpawner() { Spawner.clear(); }
};

}  // namespace tolltown

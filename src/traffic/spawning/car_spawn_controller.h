#pragma once

#include <vector>

#include "traffic/roads/route_node.h"

namespace tolltown {

/// The start area of a spawner node: a trigger along the lane that keeps the node's IsEmpty up to date.
class CarSpawnController : public Component {
public:
    static CarSpawnController& AddTo(RouteNode& node);

    /// Forgets the vehicles that have vanished from inside, since those send no exit.
    void CheckInsideObjs();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<RouteNode> _routeNode;
    std::vector<Ref<Collider>> _insideObj;
};

/// Sits on a layout, and takes the spawners of the layout before it out of both registries.
class ClearSpawnerRouteNodes : public Component {
public:
    std::vector<Ref<RouteNode>> OldLevesRouteNodes;

    /// Collects the spawners under the previous sibling.
    void GetRoutesOfOldLevel();

    void OnEnable() override;
};

}  // namespace tolltown

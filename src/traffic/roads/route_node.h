#pragma once

#include <vector>

#include "traffic/roads/route.h"

namespace tolltown {

class CarSpawnController;

/// A point of the road graph. A vehicle that reaches it asks it where to go next. A node may also start vehicles, join
/// two cities through a tunnel, or host a road event.
class RouteNode : public Component {
public:
    std::vector<Ref<RouteNode>> NextNodes;  ///< None where the road ends.
    Ref<CityData> ConnectedCityData;        ///< The city that it belongs to, or leads into.
    Ref<CarController> LatestCar;           ///< The last one to drive on from here.
    bool JunctionNode = false;

    // Lane changes and forks

    std::vector<Ref<RouteNode>> LaneChangeNodes;
    int LaneChangeRate = 5;               ///< The chance of taking one of them, in tenths.
    bool CheckForDrawLaneChange = false;  ///< They are closed until their road is drawn.

    // Spawning. A spawner registers itself a moment after each enabling.

    bool CanSpawnCar = false;           ///< For CarSpawner.
    bool CanSpawnCarForAddCar = false;  ///< For AddCarSpawnerManager.
    bool IsEmpty = true;                ///< No vehicle is in its start area.

    // Tunnels, which carry traffic between cities only while the player looks at the map

    bool TunnelRouteNode = false;  ///< A spawner for those views or, if it is no spawner, a tunnel's exit.
    bool TunnelStartRoadEndNode = false;
    bool TunnelEndToRoadNode = false;
    bool ChangeCityChecker = false;  ///< Its first next node stays in this city; the others lead to another.
    int ActivateLevel = 0;           ///< The city's draw level from which a tunnel spawner works.

    // Road events

    bool CanBeAccident = false;
    bool CanBeRoadWork = false;
    bool CanBeBreakdown = false;
    bool CanShowArrowTutorial = false;
    Ref<RouteNode> Spawner;        ///< Where the traffic on this node enters the city.
    Ref<RouteNode> ArrowRoadNode;  ///< The node that carries the arrow road of an event here.
    Ref<RouteNode> SelectedNode;   ///< While set, every vehicle goes there.
    Ref<RouteNode> ProblemNode;    ///< The way that an event blocks.
    std::vector<Ref<RouteNode>> RouteNodesForSetOnEncounter;  ///< Fewer change lanes at these during an event here.

    /// Picks the node to drive to; none ends the trip.
    RouteNode* GetNextRouteNode(bool isMoneyTruck, bool isRewardedCar) const;

    Route* GetRoute() const;
    bool IsRouteAvailable(CarController& car) const { return GetRoute()->IsRouteAvailable(car); }

    /// Whether a vehicle can be put here now.
    bool IsFreeToSpawn();

    bool CanHostEvent() const { return CanBeAccident || CanBeRoadWork || CanBeBreakdown; }
    void SelectedAsEncounter();
    void DeselectedAsEncounter();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool IsTunnelExit() const { return TunnelRouteNode && !CanSpawnCar; }
    RouteNode* PickCity(bool isMoneyTruck) const;
    RouteNode* PickLaneChange(bool isRewardedCar) const;
    Routine<> Register();
    void AddStartArea();
    void OnDrawCompleted();
    void SetTunnelNextNodesOnNewIntersectionActivated();

    mutable Ref<Route> _route;
    Ref<CarSpawnController> _startArea;
    std::vector<Ref<RouteNode>> _tempNextNodes;  // Where a tunnel's exit may lead.
    std::vector<int> _ratesBeforeEncounter;
};

}  // namespace tolltown

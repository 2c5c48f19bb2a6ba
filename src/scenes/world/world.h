// The big map: its cities, the land around them, the traffic's managers and the camera.
#pragma once

#include <vector>

#include "economy/city/city_data.h"
#include "scenes/game_scene.h"
#include "traffic/roads/route_node.h"

namespace tolltown {

struct TollSite {
    Ref<Object> Gate;
    Ref<Object> SecondGate;  ///< A little further on, with a trigger of its own. It starts hidden.
};

/// Where a ramp leaves a lane.
struct Fork {
    Ref<RouteNode> Node;
    Ref<RouteNode> Straight;
    Ref<RouteNode> Branch;  ///< Active in the scene once its road is there.
};

/// The places in one city that other features build on.
struct CitySite {
    Ref<CityData> City;   ///< All but the first start hidden.
    Ref<Object> BuyArea;  ///< The wild land in its place, to be hidden when it is bought. None for the first.
    std::vector<Ref<Object>> Plots;  ///< For buildings, turned to the camera. Every layout's RoadLoader lists them.
    std::vector<TollSite> Tolls;
    /// By stage, the parents of the gates that videos may win, none before the city's first road: their children are
    /// the gates, all hidden, in the order in which to show them. Each lies in the layout of its stage.
    std::vector<Ref<Object>> ExtraGates;
    std::vector<Fork> Forks;
};

/// What BuildWorld has built, for the scenes that come after it.
class WorldMap : public Manager<WorldMap> {
public:
    std::vector<CitySite> Cities;
};

/// Says which of the traffic's layers touch each other.
void SetTrafficLayers();

/// Needs the economy's managers.
void BuildWorld(GameScene& scene);

}  // namespace tolltown

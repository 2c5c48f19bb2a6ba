#include "scenes/world/world.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/big_map_reset.h"
#include "economy/city/upgrade_manager.h"
#include "economy/tutorial_manager.h"
#include "engine/physics/physics.h"
#include "scenes/world/city_builder.h"
#include "scenes/world/scenery.h"
#include "scenes/world/tunnels.h"
#include "scenes/world/vehicle_pools.h"
#include "scenes/world/world_plan.h"
#include "shell/layers.h"
#include "traffic/drawing/draw_road.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr float DragMargin = 30;  // How far beyond the cities' middles the camera's aim may travel.
constexpr float DragLead = 73;    // How far ahead of the travelling camera its aim lies.

// Makes the camera and its controller. It starts in the first view of the first city, so the plan
// needs at least one, which WorldPlan::Read ensures.
void AddCamera(Object& world, const WorldPlan& plan) {
    Object& eye = AddViewAnchor(world, "MainCamera", plan.Cities.front().Views.front());
    eye.Tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = CityView::FieldOfView;
    camera.Near = 10;  // Far enough out for the layers of a road to stay apart in the map view.
    camera.Far = 1500;
    // Everything but the layers of the other games and scenes named here.
    camera.Sees = ~MaskOf(Layers::FixItGame, Layers::Printer, Layers::Challenge, Layers::ChallengeCar,
                          Layers::ChallengeObstacle, Layers::ChallengeTrigger);
    DrawRoad::Instance->CityCamera = camera;

    Bounds middles;
    for (const CityPlan& city : plan.Cities) middles.Include(city.Origin);
    auto& controller = eye.Add<BigMapCamController>();
    controller.MapViewCamera = AddViewAnchor(world, "MapViewCamera", plan.MapView);
    // The limits are for the camera, whose aim lies 73 further along x, so both ends are moved
    // back by that. With middles from x = 0 to 200 the camera travels from -103 to 157 and its aim
    // from -30 to 230. In z there is no lead to take off.
    controller.MinX = middles.Min.x - DragMargin - DragLead;
    controller.MaxX = middles.Max.x + DragMargin - DragLead;
    controller.MinZ = middles.Min.z - DragMargin;
    controller.MaxZ = middles.Max.z + DragMargin;
    controller.SideSpeed = controller.ForwardSpeed = 1.6f;
}

/// A change of city hides the played entry of CityDatas, so the first city cannot be that entry itself.
void AddStandIn(Object& world, const CityData& first) {
    // Takes over the first city's settings for levels, intersections and car counts, so that what
    // reads the played entry finds the same numbers, while hiding it leaves the real city in view.
    auto& standIn = world.AddChild("PlayedCity").Add<CityData>();
    standIn.MaxCarLevel = first.MaxCarLevel;
    standIn.LevelCount = first.LevelCount;
    standIn.Intersections = first.Intersections;
    standIn.MinCarLevelByIntersectionLevel = first.MinCarLevelByIntersectionLevel;
    standIn.MaxCarCountByDrawLevel = first.MaxCarCountByDrawLevel;
    standIn.DefaultMaxCarCountString = first.DefaultMaxCarCountString;
    standIn.Owner().Hide();
    UpgradeManager::Instance->CityDatas = {standIn};
}

void AddCities(Object& bigMap, const WorldPlan& plan) {
    std::vector<CityLanes> lanes;
    std::vector<CitySite>& sites = WorldMap::Instance->Cities;
    for (const CityPlan& cityPlan : plan.Cities) {
        // The size before the new site is added serves as the city's number, so names count from
        // City0.
        Object& city = bigMap.AddChild(fmt::format("City{}", sites.size()), cityPlan.Origin);
        // The reference holds only for this round: the next emplace_back may move the sites.
        CitySite& site = sites.emplace_back();
        lanes.push_back(BuildCity(city, cityPlan, site));
        CarSpawner::Instance->BigMapCities.push_back(site.City);
        BigMapCamController::Instance->Cities.push_back(site.City);
        // The first city stays shown and has no BuyArea. The rest of the loop is for cities still
        // to be bought.
        if (sites.size() == 1) continue;

        city.Hide();
        // A sibling of the city at the same origin and not its child, since the hidden city would
        // hide it as well.
        site.BuyArea = bigMap.AddChild("BuyArea" + cityPlan.Id, cityPlan.Origin);
        AddWildLand(*site.BuyArea, cityPlan);
    }
    // After the loop, because a tunnel joins lanes of two cities and its entry may belong to a
    // later one.
    DigTunnels(lanes);
}

}  // namespace

void SetTrafficLayers() {
    using namespace Layers;
    // Parts the traffic's layers from every layer first and then allows three pairs, so the order
    // can't be turned round. Vehicles thus notice each other through their sensors, never body to
    // body. DrawableRoad is qualified because a class of that name is visible here too.
    for (int own : {Vehicle, VehicleSensor, RoadSignal, RoadArea, Layers::DrawableRoad, CityArea, Building}) {
        for (int other = 0; other < std::numeric_limits<LayerMask>::digits; ++other)
            Physics::SetLayersMeet(own, other, false);
    }
    Physics::SetLayersMeet(VehicleSensor, Vehicle, true);
    Physics::SetLayersMeet(VehicleSensor, RoadSignal, true);
    Physics::SetLayersMeet(Vehicle, RoadArea, true);
}

void BuildWorld(GameScene& scene) {
    scene.AddManager<SpeedClickManager>("SpeedClickManager");
    scene.AddManager<TrafficManager>("TrafficManager");
    scene.AddManager<TrafficFlowByTime>("TrafficFlowByTime");
    scene.AddManager<CarSpawner>("CarSpawner");
    scene.AddManager<AddCarSpawnerManager>("AddCarSpawnerManager");
    scene.AddManager<DrawRoad>("DrawRoad");
    SetTrafficLayers();
    AddVehiclePools();

    const WorldPlan& plan = WorldPlan::Get();
    scene.World.Add<WorldMap>();
    AddCamera(scene.World, plan);

    Object& bigMap = scene.World.AddChild("BigMap");
    // Hidden before it is filled, so that the cities added below don't become active while they
    // are being built.
    bigMap.Hide();
    AddLandscapes(scene.World, bigMap.Add<BigMapReset>());
    AddCities(bigMap, plan);
    UpgradeManager::Instance->BigMapCityData = bigMap;

    CityData& first = *WorldMap::Instance->Cities.front().City;
    AddStandIn(scene.World, first);
    BigMapCamController::Instance->LastSelectedCity = first;

    // Only the tutorial offers the first road; in every later state it is there from the start.
    Object& firstRoad = first.Owner().GetInChildren<DrawableRoad>()->Owner();
    firstRoad.Hide();
    TutorialManager::Instance->FirstDraw = firstRoad;
}

}  // namespace tolltown

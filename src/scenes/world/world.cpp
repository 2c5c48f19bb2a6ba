#include "scenes/world/world.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/big_map_reset.h"
#include "economy/city/upgrade_manager.h"
#include "traffic/drawing/draw_road.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown {

void BuildWorld(GameScene& scene) {
    scene.AddManager<SpeedClickManager>("SpeedClickManager");
    scene.AddManager<TrafficManager>("TrafficManager");
    scene.AddManager<TrafficFlowByTime>("TrafficFlowByTime");
    scene.AddManager<AddCarSpawnerManager>("AddCarSpawnerManager");

    Object& map = scene.World.AddChild("BigMap");
    map.Add<BigMapReset>();
    map.Hide();
    auto& city = map.AddChild("City").Add<CityData>();
    city.MaxCarCountByDrawLevel.assign(BigMapReset::FirstCityRoadCount + 2, CityData::NoCarLimit);
    scene.AddManager<CarSpawner>("CarSpawner").BigMapCities = {city};
    UpgradeManager::Instance->BigMapCityData = map;
    UpgradeManager::Instance->CityDatas = {scene.World.AddChild("StandInCity").Add<CityData>()};

    Object& eye = scene.World.AddChild("MainCamera");
    scene.AddManager<DrawRoad>("DrawRoad").CityCamera = eye.Add<Camera>();
    auto& camera = eye.Add<BigMapCamController>();
    camera.Cities = {city};
    camera.LastSelectedCity = city;
    camera.MapViewCamera = city.LastSettedCamera = scene.World.AddChild("View");
}

}  // namespace tolltown

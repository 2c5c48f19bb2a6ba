// What the city grows by beyond its four upgrades.
#pragma once

#include <array>
#include <span>

#include "art/models/vehicles.h"
#include "scenes/game_scene.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// All of the below. Needs the world to stand.
void BuildProgress(GameScene& scene);

void BuildBoosters(GameScene& scene);
void BuildBuildings(GameScene& scene);
void BuildBuyAreas();
void BuildStarLevel(GameScene& scene);
void BuildMissions(GameScene& scene);  ///< Needs the buildings.
void BuildGarage(GameScene& scene);
void BuildFirstMerge(GameScene& scene);
void BuildStatesMap(GameScene& scene);

struct VehicleFamily {
    CarTypes Kind;
    std::span<const Models::Vehicle> Levels;
};

/// The kinds that grow by merging.
inline constexpr std::array<VehicleFamily, 3> MergingFamilies{
    {{CarTypes::CAR, Models::Cars}, {CarTypes::BUS, Models::Buses}, {CarTypes::TRUCK, Models::Trucks}}};

}  // namespace tolltown

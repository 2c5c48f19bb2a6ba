// What the city grows by beyond its four upgrades.
#pragma once

#include <array>
#include <span>

#include "art/models/vehicles.h"
#include "engine/core/decimal.h"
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

/// The dearest that content may price a city or a state at: a thousand times the dearest state, more money than a
/// whole game earns.
inline constexpr Decimal MostPrice{std::int64_t{1'000'000'000'000'000'000}};
/// The most videos that content may ask for one thing.
inline constexpr int MostVideos = 100;

struct VehicleFamily {
    CarTypes Kind;
    std::span<const Models::Vehicle> Levels;
};

/// The kinds that grow by merging.
inline constexpr std::array<VehicleFamily, 3> MergingFamilies{
    {{CarTypes::CAR, Models::Cars}, {CarTypes::BUS, Models::Buses}, {CarTypes::TRUCK, Models::Trucks}}};

}  // namespace tolltown

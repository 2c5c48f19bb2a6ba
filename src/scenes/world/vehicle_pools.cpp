/*
 * Registers with PoolManager the builders of vehicles, merge models, money texts and merge bursts.
 * AddVehiclePools is the way in and needs PoolManager::Instance to exist. Each vehicle builder
 * goes through BuildVehicle, which derives collider and sensor from the extent of the model's
 * mesh; the money truck then adds its glitter and canvas. Kind and level make up a vehicle's pool
 * key and are also written into its CarController, so the two must agree.
 */
#include "scenes/world/vehicle_pools.h"

#include <span>

#include "art/kit.h"
#include "economy/boosters/money_truck_canvas.h"
#include "economy/upgrades/road_merge.h"
#include "engine/render/particles.h"
#include "scenes/world/city_lanes.h"
#include "shell/layers.h"
#include "shell/pool_manager.h"
#include "traffic/vehicles/car_forward_collider.h"
#include "traffic/vehicles/car_gave_money.h"

namespace tolltown {
namespace {

// All drive at one speed, since a vehicle behind a slower one would stop and start all the way.
constexpr float CruisingSpeed = 10;
constexpr float MoneyTruckSpeed = 6;
constexpr float BodyHeight = 1.5f;
constexpr Vec3 SensorSize{1.4f, 1, 2};
constexpr float SensorSetback = 0.2f;  // It starts inside the body, so that its probe skips that.
constexpr Color Anger = Color::Hex(0xFF2A1F, 0.45f);

// Adds a vehicle pool for each model, its index being the level. With a mergeName it also adds a
// pool of bare models, whose keys count from 1: level 0 of the cars is "MergeCAR1".
void AddFamily(CarTypes kind, std::span<const Models::Vehicle> models, std::string_view mergeName = {}) {
    for (int level = 0; level < std::ssize(models); ++level) {
        // The builders capture this copy and not a reference, so they stay valid after the loop
        // has moved on.
        const Models::Vehicle model = models[level];
        PoolManager::Instance->AddPool(VehiclePoolKey(kind, level),
                                       [=](Object& object) { BuildVehicle(object, kind, level, model); });
        if (mergeName.empty()) continue;
        PoolManager::Instance->AddPool(fmt::format("Merge{}{}", mergeName, level + 1), [model](Object& object) {
            // A mesh alone, with no controller, collider or sensor, so a model flying in a merge
            // takes no part in traffic.
            object.Add<MeshRenderer>(Models::VehicleMesh(model));
        });
    }
}

void BuildMoneyTruck(Object& object) {
    // Kind and level must match the key under which AddVehiclePools registers this builder.
    BuildVehicle(object, CarTypes::MONEYTRUCK, 0, Models::Vehicle::MoneyTruck);
    // No burst but a steady stream without end. As it plays on enable, it starts anew whenever a
    // pooled truck is shown.
    const ParticleStyle glitter{.Palette = {Theme::Gold, Theme::Green, Theme::White},
                                .Burst = 0,
                                .Rate = 14,
                                .Duration = Infinity,
                                .Speed = {5, 9},
                                .Size = {0.5f, 0.8f}};
    Object& trail = object.AddChild("Glitter", AxisY * 2.5f);
    trail.Add<ParticleSystem>(glitter).PlayOnEnable = true;
    object.Add<MoneyTruckCanvas>().Particles = trail;
}

void BuildMoneyText(Object& object) {
    // Room for the letters to grow, while the text pops in from small or the map is seen from high up, so that they
    // keep their least size on the screen.
    constexpr Vec2 Size{520, 160};
    // Makes the canvas 520 * 0.115 = 59.8 wide and 160 * 0.115 = 18.4 high in the world.
    constexpr float WorldUnitsPerUnit = 0.115f;
    Object& canvas = Kit::WorldCanvas(object, "Canvas", AxisY * 3.0f, Size, WorldUnitsPerUnit);
    // Over the buildings' signs, and off them, so that neither hides the other.
    auto& placing = *canvas.Get<Canvas>();
    placing.GivesWay = placing.KeepsOffSigns = true;
    placing.Order = 2;
    auto& money = object.Add<CarGaveMoney>();
    money.MoneyText = Kit::OutlinedLabel(canvas, "Amount", Fill(), "", Theme::LargeText);
    money.StartScale = 0.7f;
}

// Unlike the truck's glitter this has a burst of 40 and sets no rate. Playing on enable lets a
// pooled object burst again each time it is shown.
void BuildMergeBurst(Object& object) {
    const ParticleStyle sparks{.Palette = {Theme::Gold, Theme::White, Theme::Orange},
                               .Burst = 40,
                               .Speed = {8, 15},
                               .Size = {0.5f, 0.9f},
                               .Spread = 80,
                               .Gravity = 16};
    object.Add<ParticleSystem>(sparks).PlayOnEnable = true;
}

}  // namespace

// The tables are read with at(), which throws for a level they don't have instead of reading past
// their end. A kind without a case of its own is looked up among the cars, MONEYTRUCK included, so
// BuildMoneyTruck names its model directly.
Models::Vehicle ModelOf(CarTypes kind, int level) {
    switch (kind) {
        case CarTypes::BUS: return Models::Buses.at(level);
        case CarTypes::TRUCK: return Models::Trucks.at(level);
        case CarTypes::SPECIAL: return Models::SpecialCars.at(level);
        default: return Models::Cars.at(level);
    }
}

CarController& BuildVehicle(Object& object, CarTypes kind, int level, Models::Vehicle model) {
    const MeshRef mesh = Models::VehicleMesh(model);
    // Measured from the mesh, so that collider and sensor follow a model's length without numbers
    // per vehicle.
    const Bounds& extent = mesh->Extent;
    auto& car = object.Add<CarController>();
    car.CarType = kind;
    car.CarLevel = level;
    car.CarSpeed = kind == CarTypes::MONEYTRUCK ? MoneyTruckSpeed : CruisingSpeed;
    car.BaseColor = Models::VehicleColor(model);
    // White marks only the lowest car. Any other vehicle, a bus of level 0 too, gets gold.
    car.MoneyColor = kind == CarTypes::CAR && level == 0 ? Theme::White : Theme::Gold;
    car.RedCarMaterial.Glow = Anger;
    car.CarMesh = object.AddChild("Model").Add<MeshRenderer>(mesh);

    // The sensor's origin lies 0.2 behind the nose, while its box starts 0.2 before it. With the
    // nose at z = 2 the origin is at 1.8 and the box's centre 1.4 further on, at 3.2, so that it
    // covers 2.2 to 4.2 and stays clear of the vehicle's own body.
    Object& sensor = object.AddChild("Sensor", {0, 0.3f, extent.Max.z - SensorSetback});
    AddTrigger(sensor, Layers::VehicleSensor, SensorSize).Center.z = SensorSize.z / 2 + 2 * SensorSetback;
    car.ForwardCollider = sensor.Add<CarForwardCollider>();

    object.Layer = Layers::Vehicle;
    auto& body = object.Add<BoxCollider>();
    // Width and length come from the model, but the height is the same for all, from the ground to
    // 1.5. The centre follows the mesh in z, since a model need not be centred on its origin.
    body.Size = {extent.Size().x, BodyHeight, extent.Size().z};
    body.Center = {0, BodyHeight / 2, extent.Center().z};
    return car;
}

void AddVehiclePools() {
    AddFamily(CarTypes::CAR, Models::Cars, "CAR");
    AddFamily(CarTypes::BUS, Models::Buses, "BUS");
    AddFamily(CarTypes::TRUCK, Models::Trucks, "TRUCK");
    // Without a merge name, so special cars get no merge models.
    AddFamily(CarTypes::SPECIAL, Models::SpecialCars);
    PoolManager::Instance->AddPool(VehiclePoolKey(CarTypes::MONEYTRUCK, 0), BuildMoneyTruck);
    PoolManager::Instance->AddPool(std::string(CarGaveMoney::PoolKey), BuildMoneyText);
    PoolManager::Instance->AddPool(RoadMerge::ParticlePool, BuildMergeBurst);
}

}  // namespace tolltown

/*
 * Plays a merge in three stages that a caller runs in order. Pick lists the candidates, Begin
 * freezes the first and flies a pooled model of each other one onto it, and Finish swaps the
 * frozen vehicle for one a level higher. IsMerging ties the stages together: Begin sets it, Pick
 * passes over vehicles that carry it, and Finish does nothing without it. Nothing here calls
 * Finish when the flights land, so its timing is up to the caller.
 */
#include "economy/upgrades/road_merge.h"

#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "shell/pool_manager.h"
#include "shell/switches/switches.h"
#include "traffic/roads/route_node.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown::RoadMerge {
namespace {

constexpr int EmptyCityCapacity = 5;  // The MaxCarAmount of a city that has been given no vehicle.
constexpr float SwollenScale = 1.5f;
constexpr float PulseSeconds = 0.25f;
constexpr float FlightSeconds = 1;

// A null city has none to spare, and one at the empty capacity of 5 is left alone, so TakeOneFrom
// may be called with either.
bool HasVehiclesToSpare(const CityData* city) {
    return city && city->MaxCarAmount > EmptyCityCapacity;
}

void TakeOneFrom(const CityData* city) {
    if (HasVehiclesToSpare(city)) CarSpawnUpgrade::Instance->ChangeAddedCarAmount(city->CityID, -1);
}

// Without a spawner node, or a node after it, the vehicle stays where it is. CurrentCity is not
// touched, so Begin still charges the city that the vehicle came from.
void MoveIntoCity(CarController& car, const CityData* city) {
    RouteNode* node = AddCarSpawnerManager::Instance->GetRandomSpawnerOfCity(city);
    if (!node || node->NextNodes.empty()) return;
    car.CurrentNode = node;
    car.NextNode = node->NextNodes.front();
    car.Owner().SetPosition(node->Owner().Position()).LookAt(car.NextNode->Owner().Position());
}

// Going back to scale 1 first keeps a pulse that was cut short from becoming the new resting size.
// An even number of swings ends at that size again.
Tween Pulse(Object& vehicle, int swings) {
    Tweens::Kill(vehicle);
    vehicle.SetLocalScale(1);
    return Tweens::Scale(vehicle, SwollenScale, PulseSeconds).Looped(swings, Loop::Yoyo);
}

// With both ends at height 0, a distance of 4 gives 3, which is lifted to 8; 20 gives 15; 60 gives
// 45, which is cut to 30.
Vec3 PeakBetween(Vec3 from, Vec3 to) {
    constexpr float HeightPerDistance = 0.75f;
    constexpr float Lowest = 5;
    constexpr float Highest = 30;
    Vec3 peak = (from + to) / 2.0f + AxisY * (HeightPerDistance * glm::distance(from, to));
    peak.y = std::min(peak.y < Lowest ? peak.y + Lowest : peak.y, Highest);
    return peak;
}

void AnimateCarForMerge(const CarController& car, Ref<CarController> kept) {
    std::string pool = FlyingModelPool(car.CarType, car.CarLevel);
    Ref<Object> model = PoolManager::Instance->GetObjectFromPool(pool);
    if (!model) return;

    Vec3 from = car.Owner().Position();
    Vec3 to = kept->Owner().Position();
    model->SetPosition(from).SetRotation(car.Owner().Rotation()).SetLocalScale(1);
    Tweens::Rotate(model, kept->Owner().Rotation(), FlightSeconds / 2);
    Tweens::Scale(model, SwollenScale, FlightSeconds / 2).Looped(2, Loop::Yoyo);
    // By landing time the kept vehicle may be gone or no longer merging, hence the Ref and the
    // look at IsMerging before it pulses.
    Tweens::Path(model, {from, PeakBetween(from, to), to}, {.Seconds = FlightSeconds}).Then([=] {
        PoolManager::Instance->SendObjectToPool(*model, pool);
        if (kept && kept->IsMerging) Pulse(kept->Owner(), 2);
    });
}

void Celebrate(Object& vehicle) {
    constexpr int Swings = 4;
    Pulse(vehicle, Swings);
    Ref<Object> sparks = PoolManager::Instance->GetObjectFromPool(ParticlePool);
    if (!sparks) return;
    sparks->SetPosition(vehicle.Position());
    Tweens::Delay(sparks, Swings * PulseSeconds,
                  [=] { PoolManager::Instance->SendObjectToPool(*sparks, ParticlePool); });
}

}  // namespace

std::string_view KindName(CarTypes kind) {
    return kind == CarTypes::BUS ? "BUS" : kind == CarTypes::TRUCK ? "TRUCK" : "CAR";
}

std::string FlyingModelPool(CarTypes kind, int level) {
    return fmt::format("Merge{}{}", KindName(kind), level + 1);
}

std::vector<Ref<CarController>> Pick(CarTypes kind, int level, int count) {
    std::vector<Ref<CarController>> cars;
    for (CarController* car : TrafficManager::Instance->Cars) {
        bool free = car && car->Owner().IsActiveInScene() && !car->IsMerging && !car->WaitingForProblem;
        if (free && car->CarType == kind && car->CarLevel == level) cars.emplace_back(car);
    }
    // Single-city mode measures from the world's origin instead. Vehicles at equal distance keep
    // their order in Cars.
    Vec3 centre = IsBigMapMode() ? UpgradeManager::Instance->FocusedCity()->Owner().Position() : Vec3{};
    std::ranges::stable_sort(cars, {},
                             [&](const CarController* car) { return glm::distance(car->Owner().Position(), centre); });
    if (std::ssize(cars) > count) cars.resize(count);
    return cars;
}

// `picked` must hold at least one vehicle, since the first is taken unasked.
void Begin(const std::vector<Ref<CarController>>& picked) {
    CarController& kept = *picked.front();
    const CityData* focused = UpgradeManager::Instance->FocusedCity();
    bool fromElsewhere = IsBigMapMode() && kept.CurrentCity != focused;

    kept.IsMerging = true;
    kept.Owner().Get<BoxCollider>()->SetEnabled(false);
    if (fromElsewhere) MoveIntoCity(kept, focused);
    TakeOneFrom(kept.CurrentCity);

    for (CarController* car : picked | std::views::drop(1)) {
        // The flight copies the car's position and rotation, so it has to start before
        // CarReachedToNode.
        AnimateCarForMerge(*car, kept);
        // The focused city pays for the others only if the kept vehicle came from elsewhere and
        // there are vehicles to spare; otherwise each car's own city is charged.
        TakeOneFrom(fromElsewhere && HasVehiclesToSpare(focused) ? focused : car->CurrentCity.Get());
        car->CarReachedToNode();
    }
}

void Finish(CarController& kept) {
    if (!kept.IsMerging || !kept.Owner().IsActiveInScene()) return;
    // Whatever places the new vehicle is copied before CarReachedToNode gives up the old one.
    Ref<RouteNode> node = kept.CurrentNode;
    Ref<RouteNode> next = kept.NextNode;
    Vec3 position = kept.Owner().Position();
    Quat rotation = kept.Owner().Rotation();
    Ref<CityData> city = IsBigMapMode() ? UpgradeManager::Instance->FocusedCity() : kept.CurrentCity.Get();
    Tweens::Kill(kept.Owner());
    kept.Owner().SetLocalScale(1);
    kept.CarReachedToNode();
    CarSpawnUpgrade::Instance->SetAddedCarAmountPerCity(1);
    if (!node || !node->Owner().IsActiveInScene()) return;

    CarController& merged = CarController::FromPool(kept.CarType, kept.CarLevel + 1);
    merged.SetCarForStart(*node, next);
    merged.Owner().SetPosition(position).SetRotation(rotation);
    merged.CurrentCity = city;
    Celebrate(merged.Owner());
}

}  // namespace tolltown::RoadMerge

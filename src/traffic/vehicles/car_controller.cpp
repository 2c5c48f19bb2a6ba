/*
 * Runs a vehicle's trip, governed by its patience. SetCarForStart resets the pooled state and
 * counts the vehicle in; MyUpdate then drains patience, breaks up long waits, and either retries a
 * full lane or drives; CarReachedToNode takes the vehicle out again. Driving leads through MoveCar
 * and CheckNextNode to SetNextNode, which picks a node and asks for room where the lane changes.
 * The sensor holds and frees the vehicle through StopCarMovement and StartCarMovement.
 * CollildedCars records the queue from the front, so that followers can be released when this
 * vehicle leaves.
 */
#include "traffic/vehicles/car_controller.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "economy/city/upgrade_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "shell/pool_manager.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/roads/intersection_controller.h"
#include "traffic/roads/route.h"
#include "traffic/roads/route_node.h"
#include "traffic/roads/traffic_light.h"
#include "traffic/traffic_manager.h"
#include "traffic/vehicles/car_forward_collider.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {
namespace {

constexpr float ArrivalDistance = 2;
constexpr float TurnDegreesPerUnit = 15;  // A turning radius of 3.8.
constexpr float SensorDegreesPerSecond = 750;
constexpr float DrivingToCalmDown = 1;
constexpr float PatienceForRedLight = 5;
constexpr float StandingTooLongInJunction = 15;

// How far patience has run below zero when a vehicle...
constexpr float PushesThroughJunction = -5;
constexpr float GivesUpWhenUnstoppable = -5;
constexpr float PushesOnInSingleCity = -10;
constexpr float WaitedTooMuch = -15;
constexpr float PushesOnAnywhere = -30;

constexpr std::size_t UsualNeighbours = 16;
constexpr int ArrowRoadVariant = 1;  // Reserved at creation, so that driving does not allocate.

float AngerTime() {
    return UpgradeManager::Instance->AngerTime;
}

}  // namespace

CarController& CarController::FromPool(CarTypes kind, int level) {
    const std::string key = VehiclePoolKey(kind, level);
    const Ref<Object> vehicle = PoolManager::Instance->GetObjectFromPool(key);
    // PutAway returns the object under its Name, so the name has to be the key it came from.
    vehicle->Name = key;
    return *vehicle->Get<CarController>();
}

void CarController::OnCreate() {
    _boxCollider = Owner().Get<BoxCollider>();
    _printedCarController = Owner().Get<PrintedCarController>();
    _oldScale = CarMesh->Owner().LocalScale();
    CollildedCars.reserve(UsualNeighbours);
    Junctions.reserve(UsualNeighbours);
}

// Expects a vehicle that is off the road: a second start without CarReachedToNode in between would
// count it twice. Money trucks ignore `next`. The first lane is taken without asking for room.
void CarController::SetCarForStart(RouteNode& start, RouteNode* next) {
    const bool isMoneyTruck = CarType == CarTypes::MONEYTRUCK;
    const Ref<RouteNode> first = next && !isMoneyTruck ? next : start.GetNextRouteNode(isMoneyTruck, false);
    if (!first) {
        // There is nowhere to go from here, so the trip is over before it has begun.
        return PutAway();
    }
    TrafficManager::Instance->AddCar(*this);
    Owner().Show();
    _bigMapActive = IsBigMapMode();

    CurrentNode = start;
    // HeadFor comes first, because it sets the _nextNodePosition that LookAt needs.
    HeadFor(*first);
    Owner().SetPosition(start.Owner().Position()).LookAt(_nextNodePosition);
    CurrentRoute = first->GetRoute();
    _oldRoute = nullptr;
    if (start.ConnectedCityData) CurrentCity = start.ConnectedCityData;

    CarReached = IsMerging = RewardedCar = WaitingForProblem = ArrowRoadWithoutProblemSelected = false;
    _carCanMove = true;
    _searchingForNewRoute = false;
    _stopTime = 0;
    // Above DrivingToCalmDown, so the first step of driving already refills patience.
    _moveTime = 2 * DrivingToCalmDown;
    SetAngry(false);
    RemoveTrafficLight();
    ForwardCollider->OnReset();
    _boxCollider->SetEnabled(true);
    CountOnRoad(+1);
}

// Patience drains even during a road event, but not while merging. EndLongWait may free the
// vehicle, which then drives in this same step, or end its trip, hence the check after it.
void CarController::MyUpdate(float step) {
    if (IsMerging) return;
    LosePatience(step);
    if (WaitingForProblem) return;
    EndLongWait();
    if (CarReached) return;

    if (_searchingForNewRoute) {
        SetNextNode();
    } else if (_carCanMove) {
        _moveTime += step;
        // It takes more than one tempo-second of driving to refill patience, so creeping forward
        // in a queue does not calm a vehicle.
        if (_moveTime > DrivingToCalmDown) {
            SetAngry(false);
            _waitTime = AngerTime();
        }
        _stopTime = 0;
        MoveCar(step);
    }
}

// Patience starts at AngerTime and runs on below zero. With an AngerTime of 10, a standing vehicle
// turns angry after 10 tempo-seconds and has waited too much after 25.
void CarController::LosePatience(float step) {
    _stopTime += step;
    _waitTime -= step;
    if (_waitTime <= 0 && !_angry) {
        SetAngry(true);
        _moveTime = 0;
    }
    if (!_carCanMove) _moveTime = 0;
}

// Breaks deadlocks by letting the sensor ignore the vehicles it has listed. Outside big-map mode
// only heavy vehicles push on, at a patience of -10. In big-map mode a heavy one in a junction
// does so at -5; the others wait for 15 tempo-seconds of standing in a junction, or for -30
// anywhere.
void CarController::EndLongWait() {
    const bool heavy = CarType != CarTypes::CAR;
    if (!_bigMapActive) {
        if (heavy && _waitTime <= PushesOnInSingleCity) ForwardCollider->IgnoreAllCollidedCars();
        return;
    }
    const bool inJunction = CurrentNode->JunctionNode;
    // A heavy vehicle stuck in a junction pushes through before anything else is tried, so that it is never the one
    // that gives up and jumps to its next node.
    if (heavy && inJunction && _waitTime <= PushesThroughJunction) {
        ForwardCollider->IgnoreAllCollidedCars();
        return;
    }
    // MadeCarUnstoppable turns the body collider off. Such a vehicle no longer queues, but a full
    // lane can still hold it, and then its trip ends here.
    if (_waitTime <= GivesUpWhenUnstoppable && !_boxCollider->Enabled()) {
        CarReachedToNode();
        return;
    }
    if ((inJunction && _stopTime > StandingTooLongInJunction) || _waitTime <= PushesOnAnywhere) {
        ForwardCollider->IgnoreAllCollidedCars();
    }
}

void CarController::MoveCar(float step) {
    Object& body = Owner();
    if (DirectLookToNextNode) {
        _nextNodePosition = NextNode->Owner().Position();
        body.LookAt(_nextNodePosition);
    }
    // The move follows the old facing, and the turn comes after it. At CarSpeed 8, a step of 0.05
    // moves the body 0.4 units and turns it by up to 6 degrees. Tying the turn to distance keeps
    // the radius the same at any tempo.
    const Quat facing = body.Rotation();
    const float travel = CarSpeed * step;
    const Vec3 position = body.Position() + facing * AxisZ * travel;
    const Vec3 toNode = _nextNodePosition - position;
    const Quat wanted = LookRotation(toNode);
    body.SetPosition(position).SetRotation(RotateTowards(facing, wanted, TurnDegreesPerUnit * travel));

    // The sensor turns faster, so it looks into a bend before the body follows.
    ForwardCollider->Owner().SetRotation(RotateTowards(facing, wanted, SensorDegreesPerSecond * step));
    CheckNextNode(glm::length(toNode));
}

void CarController::CheckNextNode(float distance) {
    // With a turning radius of 3.8 and an arrival distance of 2, a vehicle could circle its node
    // without reaching it, so it faces the node outright once the distance grows. The Infinity
    // from HeadFor keeps the first step toward a new node from counting as overshot.
    const bool overshot = distance > _oldDist;
    if (overshot) Owner().LookAt(_nextNodePosition);
    _oldDist = distance;
    if (distance >= ArrivalDistance) return;
    PrevNode = CurrentNode;
    CurrentNode = NextNode;
    SetNextNode();
}

// Called on arrival, and again from MyUpdate while the next lane is full. Until there is room,
// NextNode stays the node already reached.
void CarController::SetNextNode() {
    if (StartsRoadEvent()) return;

    const bool isMoneyTruck = CarType == CarTypes::MONEYTRUCK;
    RouteNode* next = CurrentNode->GetNextRouteNode(isMoneyTruck, RewardedCar && !isMoneyTruck);
    if (!next) return CarReachedToNode();

    // Room is asked for only where the route changes. EnterLaneOf switches lanes as it answers, so
    // it is no mere query.
    const bool refused = next->GetRoute() != CurrentRoute && !EnterLaneOf(*next);
    // Retries come step after step, so the sensor is switched only when the answer changes: off at
    // the first refusal, on again when the vehicle is let in.
    if (IsLarge() && refused != _searchingForNewRoute) ForwardCollider->SetSensing(!refused);
    _searchingForNewRoute = refused;
    if (refused) return;

    HeadFor(*next);
    CurrentNode->LatestCar = this;
}

bool CarController::StartsRoadEvent() {
    // This relies on the order of CarTypes: kinds that come after TRUCK start no events.
    if (CarType > CarTypes::TRUCK || !CurrentNode->CanHostEvent()) return false;
    RoadEncountersManager* events = RoadEncountersManager::Instance;
    if (!events || !events->Active || !events->CanCreateProblem() || !events->IsInSight(*CurrentNode)) return false;

    const CityData* focused = BigMapCamController::Instance->LastSelectedCity;
    if (focused && focused != CurrentNode->ConnectedCityData) return false;

    // Where arrows are on, or in their own variant, events wait for a fork; the other variants, which differ only in
    // their fix buttons, take every place for events.
    const ABArrowRoad& variant = *ABArrowRoad::Instance;
    // Variant 0 skips this block, as does variant 2 while arrows are off. Variant 1 with arrows
    // off starts no events. With arrows on, the node must be an ArrowRoadNode and, until the
    // tutorial is completed, one that can show it.
    if (variant.Variant != 0 && (variant.ArrowsActive || variant.Variant == ArrowRoadVariant)) {
        if (!variant.ArrowsActive || !CurrentNode->ArrowRoadNode) return false;
        if (!CurrentNode->CanShowArrowTutorial && !ArrowRoadTutorialManager::Instance->TutorialCompleted())
            return false;
    }
    events->SetNode(*CurrentNode, *this);
    return true;
}

// A refusal leaves lane and city as they were, so the caller can try again. The lane just left is
// kept in _oldRoute, because SetTrafficLight still accepts a light that governs it.
bool CarController::EnterLaneOf(RouteNode& next) {
    if (!next.IsRouteAvailable(*this)) return false;
    LeaveLane();
    _oldRoute = CurrentRoute;
    CurrentRoute = next.GetRoute();
    if (next.ConnectedCityData && next.ConnectedCityData != CurrentCity) {
        if (CurrentCity) CurrentCity->RemoveCar(*this);
        CurrentCity = next.ConnectedCityData;
        CurrentCity->AddCar(*this);
    }
    return true;
}

void CarController::HeadFor(RouteNode& next) {
    NextNode = next;
    _nextNodePosition = next.Owner().Position();
    _oldDist = Infinity;
    DirectLookToNextNode = false;
}

void CarController::StopCarMovement() {
    if (NextNode && NextNode->NextNodes.empty()) CarReachedToNode();
    _carCanMove = false;
}

// CarReached is set before the vehicle is put away, so a repeated call returns at once and the
// count drops only once. Without a PoolManager the vehicle leaves its city's list, and nothing
// else changes.
void CarController::CarReachedToNode() {
    if (CarReached) return;
    if (CurrentCity) CurrentCity->RemoveCar(*this);
    if (!PoolManager::Instance) return;

    CarReached = true;
    _boxCollider->SetEnabled(false);
    PutAway();
    CountOnRoad(-1);
    LeaveLane();
    LeaveJunctions();
    if (RewardedCar && ABRewardCalendar::Instance->NewCarsActive)
        SpecialCarsIntervalManager::Instance->CarTakenOrOver(Owner());
    ClearCarsWhichCollidedWithThisCar();
}

void CarController::PutAway() {
    if (_printedCarController) return _printedCarController->CarReachedEndNode();
    PoolManager::Instance->SendObjectToPool(Owner(), Owner().Name);
}

void CarController::MadeCarUnstoppable() {
    if (!_bigMapActive || CarReached) return;
    _boxCollider->SetEnabled(false);
    ForwardCollider->IgnoreAllCollidedCars();
    ForwardCollider->SetSensing(false);
    LeaveJunctions();  // They will never see this body leave.
}

void CarController::LeaveLane() {
    if (CurrentRoute) std::erase(CurrentRoute->Cars, this);
}

void CarController::LeaveJunctions() {
    // The junction comes off the list before Release, and the end is read anew, so the loop holds
    // even if Release changes Junctions.
    while (!Junctions.empty()) {
        IntersectionController* junction = Junctions.back();
        Junctions.pop_back();
        if (junction) junction->Release(*this);
    }
}

// An entry may be stale, since a follower whose contact ends does not strike itself off this list;
// there is then nothing to erase. If this vehicle stood for a road event, followers with nobody
// else ahead stop waiting for it too.
void CarController::ClearCarsWhichCollidedWithThisCar() {
    for (CarController* follower : CollildedCars) {
        if (!follower) continue;
        follower->ForwardCollider->RemoveCollidedCarFromList(*this);
        if (WaitingForProblem) follower->ForwardCollider->CheckWaitingProblem();
    }
    CollildedCars.clear();
}

// SetCarForStart and CarReachedToNode call this as a pair. The at() calls throw for a CarLevel
// beyond the table. The money truck's amount is set, not added to, so it stays 0 or 1.
void CarController::CountOnRoad(int change) const {
    UpgradeManager& city = *UpgradeManager::Instance;
    switch (CarType) {
        case CarTypes::CAR: city.ActiveCarAmountsByLevel.at(CarLevel) += change; break;
        case CarTypes::BUS: city.ActiveBusAmountsByLevel.at(CarLevel) += change; break;
        case CarTypes::TRUCK: city.ActiveTruckAmountsByLevel.at(CarLevel) += change; break;
        case CarTypes::SPECIAL: city.ActiveSpecialCarsAmountsByLevel.at(CarLevel) += change; break;
        case CarTypes::PRINTER: city.ActivePrinterCarsAmountsByLevel.at(CarLevel) += change; break;
        case CarTypes::MONEYTRUCK: city.ActiveMoneyTruckAmount = change > 0 ? 1 : 0; break;
    }
}

bool CarController::IsLarge() const {
    return (CarType == CarTypes::BUS && CarLevel >= 2) || (CarType == CarTypes::TRUCK && CarLevel >= 3);
}

bool CarController::HasWaitedTooMuch() const {
    return _waitTime < WaitedTooMuch;
}

void CarController::SetAngry(bool angry) {
    // MyUpdate asks for calm over and over while driving, so the material is touched only when the
    // mood changes.
    if (angry == _angry) return;
    _angry = angry;
    if (CarType != CarTypes::PRINTER && !_hasAddedNow) CarMesh->Look = angry ? RedCarMaterial : GreenCarMaterial;
}

void CarController::SetTrafficLight(TrafficLight& light) {
    if (light.Governs(_oldRoute) || light.Governs(CurrentRoute)) CurrentTrafficLight = light;
}

void CarController::RemoveTrafficLight() {
    NumberInLane = 0;
    CurrentTrafficLight = nullptr;
    _waitTimeIncreasedBeacuseOfLight = false;
    _waitTime = AngerTime();
}

bool CarController::WaitingForLight() {
    if (!CurrentTrafficLight || CurrentTrafficLight->LightColor != TrafficLight::LightColors::Red) return false;
    // The first red reading sets patience to AngerTime plus 5, whatever was lost before; later
    // ones let it drain. RemoveTrafficLight clears the flag for the next light.
    if (!std::exchange(_waitTimeIncreasedBeacuseOfLight, true)) _waitTime = AngerTime() + PatienceForRedLight;
    return true;
}

int CarController::GetCarNumberInLane() const {
    if (ForwardCollider->Cars.empty()) return 0;
    CarController& ahead = *ForwardCollider->Cars.front();
    // Asking can refill the patience of the vehicle ahead, through WaitingForLight. Behind one
    // that waits at red the answer is 2; otherwise it is one more than that vehicle's number, such
    // as 4 behind a 3.
    return ahead.WaitingForLight() ? 2 : ahead.NumberInLane + 1;
}

void CarController::AnimateCarModelForAddCar() {
    const Tween shrinking = DropIn(2.5f, 0.5f);
    if (CarType == CarTypes::PRINTER) shrinking.Looped(5, Loop::Yoyo);
}

void CarController::AnimateCarModelForAddCarIAP() {
    DropIn(3, 1.5f);
}

// Starts from _oldScale and not from the current scale, so repeated drops do not enlarge the
// model. The fall ends after 1.25 seconds. With a shrinkDelay of 0.5 the shrinking ends at the
// same moment, and with 1.5 at 2.25.
Tween CarController::DropIn(float scale, float shrinkDelay) {
    constexpr float Height = 10;
    _hasAddedNow = true;
    Object& model = CarMesh->Owner();
    Tweens::Kill(model);
    model.SetLocalPosition(AxisY * Height).SetLocalScale(_oldScale * scale);
    Tweens::LocalMove(model, {}, 0.5f).Delayed(0.75f);
    return Tweens::Scale(model, _oldScale, 0.75f).Delayed(shrinkDelay);
}

}  // namespace tolltown

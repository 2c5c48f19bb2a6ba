/*
 * Decides from what the sensor touches whether a vehicle may drive. A vehicle ahead goes into Cars
 * and stops this one, and DriveIfFree starts it again once the list is empty. Entries go when
 * contact ends, when the other's trip ends, or when they move to _ignoredCars, which keeps a new
 * contact from stopping the vehicle. Update settles mutual waits and can copy the speed of the
 * vehicle ahead. CarForwardCarChecker adjusts speed by contact alone.
 */
#include "traffic/vehicles/car_forward_collider.h"

#include "economy/boosters/money_truck_controller.h"
#include "engine/physics/physics.h"
#include "shell/layers.h"
#include "traffic/roads/traffic_light.h"

namespace tolltown {
namespace {

constexpr float ProbeLength = 3;
constexpr std::size_t UsualContacts = 16;  // Reserved at creation, so that driving does not allocate.

}  // namespace

void CarForwardCollider::OnCreate() {
    _myCarController = Owner().GetInParents<CarController>();
    _trigger = Owner().Get<BoxCollider>();
    // A printed car has its speed from SetPrintedCar, which must not be overwritten here.
    if (!_isPrintedCar) _baseSpeed = _myCarController->CarSpeed;
    Cars.reserve(UsualContacts);
    _ignoredCars.reserve(UsualContacts);
}

void CarForwardCollider::Start() {
    MoneyTruckController::Instance->MoneyTruckRemovedAction.Subscribe(this, &CarForwardCollider::MoneyTruckRemoved);
}

void CarForwardCollider::OnReset() {
    Cars.clear();
    _ignoredCars.clear();
    // MoveCar turns the sensor ahead of the body, so a reused one has to be straightened.
    Owner().SetLocalRotation(NoRotation);
    SetSensing(true);
}

void CarForwardCollider::SetPrintedCar(float speed, Decimal income) {
    _baseSpeed = speed;
    _income = income;
    _isPrintedCar = true;
}

void CarForwardCollider::OnTriggerEnter(Collider& other) {
    CarController& own = *_myCarController;
    const Object& touched = other.Owner();
    if (CarController* ahead = touched.Get<CarController>()) {
        if (ahead == &own || IsListed(_ignoredCars, *ahead)) return;
        if (ahead->WaitingForProblem && own.ArrowRoadWithoutProblemSelected) return;
        AddCollidedCarToList(*ahead);
        // The wait for a road event spreads back through the queue, from vehicle to vehicle.
        if (ahead->WaitingForProblem) own.WaitingForProblem = true;
    } else if (touched.Tag == RoadTags::RoadEncounter) {
        own.WaitingForProblem = true;
    } else if (TrafficLight* light = touched.GetInParents<TrafficLight>()) {
        own.SetTrafficLight(*light);
    }
}

void CarForwardCollider::OnTriggerExit(Collider& other) {
    CarController& own = *_myCarController;
    const Object& left = other.Owner();
    if (CarController* ahead = left.Get<CarController>()) {
        if (ahead == &own) return;
        RemoveCollidedCarFromList(*ahead);
        CheckWaitingProblem();
    } else if (left.Tag == RoadTags::Toll || left.Tag == RoadTags::DoubleToll) {
        own.GaveMoney(_income, left.Tag == RoadTags::DoubleToll);
    } else if (left.GetInParents<TrafficLight>()) {
        own.RemoveTrafficLight();
    }
}

void CarForwardCollider::AddCollidedCarToList(CarController& ahead) {
    AddOnce(Cars, ahead);
    CheckCollidedCarForPriority();
    _myCarController->StopCarMovement();
    AddOnce(ahead.CollildedCars, *_myCarController);
}

// Of two vehicles that wait for each other, the one with the greater id goes first.
void CarForwardCollider::CheckCollidedCarForPriority() {
    if (Cars.empty() || !Cars.front()) return;
    CarController& own = *_myCarController;
    CarController& other = *Cars.front();
    // Take ids 7 and 9, each listing the other. The check by 7 makes 9 ignore 7 and drive, while 7
    // goes on waiting; the check by 9 returns here.
    if (!other.ForwardCollider->IsCarExistInList(own) || other.Owner().Id() < own.Owner().Id()) return;
    other.ForwardCollider->AddCarToIgnored(own);
    // This removes from Cars first and turns to _ignoredCars only if it found nothing there, so
    // the entry just added survives.
    other.ForwardCollider->RemoveCollidedCarFromList(own);
    other.StartCarMovement();
}

void CarForwardCollider::RemoveCollidedCarFromList(CarController& car) {
    // An ignored vehicle is forgotten once it leaves the sensor, so a later meeting stops this one
    // again.
    if (std::erase(Cars, &car) == 0) std::erase(_ignoredCars, &car);
    DriveIfFree();
}

void CarForwardCollider::IgnoreAllCollidedCars() {
    for (CarController* car : Cars) {
        if (car) AddCarToIgnored(*car);
    }
    Cars.clear();
    DriveIfFree();
}

void CarForwardCollider::CheckWaitingProblem() {
    // With another vehicle still listed, the flag stays, and MyUpdate keeps this one standing.
    if (Cars.empty()) _myCarController->WaitingForProblem = false;
    DriveIfFree();
}

void CarForwardCollider::ClearCarsWhichWaitingForProblem() {
    for (CarController* car : Cars) {
        if (car && car->WaitingForProblem) AddCarToIgnored(*car);
    }
    std::erase_if(Cars, [this](const CarController* car) { return !car || IsListed(_ignoredCars, *car); });
    DriveIfFree();
}

void CarForwardCollider::DriveIfFree() {
    if (Cars.empty()) _myCarController->StartCarMovement();
}

void CarForwardCollider::Update() {
    if (_stepsSinceCheck < StepsBetweenChecks) return;
    _stepsSinceCheck = 0;
    // Contact alone may not settle a mutual wait: the smaller id may have checked before the other
    // listed it, and the greater id's own check changes nothing.
    CheckCollidedCarForPriority();
    if (_myCarController->CarType == CarTypes::MONEYTRUCK) return;
    if (_isPrintedCar || MoneyTruckController::Instance->MoneyTruckActive) MatchSpeedAhead();
}

void CarForwardCollider::MatchSpeedAhead() {
    const auto hit = Physics::Raycast({Owner().Position(), Owner().Forward()}, ProbeLength, MaskOf(Layers::Vehicle));
    const CarController* ahead = hit ? hit->Shape->Owner().Get<CarController>() : nullptr;
    // With a base speed of 8, a vehicle ahead at 5 gives 5, and a probe that finds none brings
    // back 8.
    _myCarController->CarSpeed = ahead ? ahead->CarSpeed : _baseSpeed;
}

void CarForwardCarChecker::OnCreate() {
    _carController = Owner().GetInParents<CarController>();
    _baseSpeed = _carController->CarSpeed;
}

void CarForwardCarChecker::OnTriggerStay(Collider& other) {
    const CarController* ahead = other.Owner().Get<CarController>();
    // Touching vehicles at 6 and 5 brings a speed of 8 down to 5. The vehicle's own body would
    // change nothing here, so it needs no test.
    if (ahead) _carController->CarSpeed = std::min(_carController->CarSpeed, ahead->CarSpeed);
}

void CarForwardCarChecker::OnTriggerExit(Collider& other) {
    const CarController* ahead = other.Owner().Get<CarController>();
    // One departure restores the full speed even if others still touch; the next OnTriggerStay
    // lowers it again.
    if (ahead && ahead != _carController) _carController->CarSpeed = _baseSpeed;
}

}  // namespace tolltown

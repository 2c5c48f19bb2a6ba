/*
 * Keeps track of the vehicles inside a junction and decides which of them may drive. Trigger
 * events add and remove them; with CheckCapacity the surplus waits in a queue, otherwise Update
 * looks for a standstill. A held vehicle stays in Cars as well as in the queue.
 */
#include "traffic/roads/intersection_controller.h"

#include "shell/switches/switches.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {

void IntersectionController::OnEnable() {
    if (!IsBigMapMode()) ClearIntersection();
}

void IntersectionController::ClearIntersection() {
    Cars.clear();
    WaitingCarQueue.clear();
}

void IntersectionController::OnTriggerEnter(Collider& other) {
    CarController* car = other.Owner().Get<CarController>();
    if (!car || car->CarType == CarTypes::MONEYTRUCK || IsListed(Cars, *car)) return;
    Cars.emplace_back(car);
    AddOnce(car->Junctions, *this);
    if (CheckCapacity) CarAdded(*car);
}

void IntersectionController::OnTriggerExit(Collider& other) {
    if (CarController* car = other.Owner().Get<CarController>()) Release(*car);
}

void IntersectionController::Release(CarController& car) {
    std::erase(car.Junctions, this);
    // A vehicle that is no longer listed frees no place, so a repeated call releases nobody.
    if (std::erase(Cars, &car) == 0) return;
    std::erase(WaitingCarQueue, &car);
    if (CheckCapacity) CarRemoved();
}

void IntersectionController::CarAdded(CarController& car) {
    if (std::ssize(Cars) <= Capacity) return;
    WaitingCarQueue.emplace_back(car);
    car.StopCarMovement();
}

void IntersectionController::CarRemoved() {
    // Held vehicles are in Cars too, so they are added back: capacity 3 with 4 listed and 2 of
    // them waiting leaves 1 free place.
    const auto freePlaces = [this] { return Capacity + std::ssize(WaitingCarQueue) - std::ssize(Cars); };
    for (int released = 0; released < freePlaces() && !WaitingCarQueue.empty(); ++released) {
        WaitingCarQueue.front()->StartCarMovement();
        WaitingCarQueue.erase(WaitingCarQueue.begin());
    }
}

void IntersectionController::Update() {
    // One vehicle able to move is enough to rule out a deadlock.
    if (CheckCapacity || Cars.size() < 2 || std::ranges::any_of(Cars, &CarController::CanCarMone)) return;
    CarController& first = *Cars.front();
    for (CarController* other : Cars | std::views::drop(1)) first.ForwardCollider->AddCarToIgnored(*other);
    first.StartCarMovement();
}

}  // namespace tolltown

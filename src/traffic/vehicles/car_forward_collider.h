#pragma once

#include <string_view>
#include <vector>

#include "traffic/vehicles/car_controller.h"

namespace tolltown {

/// The tags of the triggers that a vehicle's sensor reacts to.
namespace RoadTags {
inline constexpr std::string_view Toll = "MoneyCollector";
inline constexpr std::string_view DoubleToll = "DoubleMoneyCollector";
inline constexpr std::string_view RoadEncounter = "RoadEncounter";
}  // namespace RoadTags

/// The front sensor of a vehicle: a box trigger on a child at its nose. The vehicle stands while the sensor holds
/// another one, and pays a toll when the sensor leaves the toll's trigger.
class CarForwardCollider : public Component {
public:
    std::vector<Ref<CarController>> Cars;  ///< Those ahead that hold this vehicle, in order of contact.

    CarController& GetMyCarController() const { return *_myCarController; }

    /// Forgets everything and switches the trigger on, for a new trip.
    void OnReset();
    void SetSensing(bool on) { _trigger->SetEnabled(on); }

    void AddCollidedCarToList(CarController& ahead);
    void RemoveCollidedCarFromList(CarController& car);
    bool IsCarExistInList(const CarController& car) const { return IsListed(Cars, car); }

    /// An ignored vehicle stays so until it leaves the sensor or the road.
    void AddCarToIgnored(CarController& car) { AddOnce(_ignoredCars, car); }
    void IgnoreAllCollidedCars();

    /// With nobody ahead, the vehicle no longer waits for a road event.
    void CheckWaitingProblem();

    /// Stops queuing behind those that wait for a road event.
    void ClearCarsWhichWaitingForProblem();

    /// Gives the vehicle a printed car's own speed and income factor.
    void SetPrintedCar(float speed, Decimal income);

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override { ++_stepsSinceCheck; }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static constexpr int StepsBetweenChecks = 60;

    void CheckCollidedCarForPriority();
    void DriveIfFree();
    void MatchSpeedAhead();
    void MoneyTruckRemoved() { _myCarController->CarSpeed = _baseSpeed; }

    Ref<CarController> _myCarController;
    Ref<BoxCollider> _trigger;
    std::vector<Ref<CarController>> _ignoredCars;
    Decimal _income;
    float _baseSpeed = 0;
    int _stepsSinceCheck = StepsBetweenChecks;
    bool _isPrintedCar = false;
};

/// An optional, longer trigger ahead of a vehicle, which slows it to the speed of any slower one inside.
class CarForwardCarChecker : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<CarController> _carController;
    float _baseSpeed = 0;
};

}  // namespace tolltown

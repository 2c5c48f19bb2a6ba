#pragma once

#include <vector>

#include "traffic/vehicles/car_controller.h"

namespace tolltown {

/// A junction: a trigger that counts the vehicles inside. With a capacity it holds the surplus in a queue; without
/// one it ends a deadlock by sending the first of them on. The money truck is never counted.
class IntersectionController : public Component {
public:
    bool CheckCapacity = false;
    int Capacity = 0;
    std::vector<Ref<CarController>> Cars;             ///< In order of entry, those that are held included.
    std::vector<Ref<CarController>> WaitingCarQueue;  ///< First in, first out.

    void ClearIntersection();

    /// Gives up the place of a vehicle that has left, in whichever way.
    void Release(CarController& car);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CarAdded(CarController& car);
    void CarRemoved();
};

}  // namespace tolltown

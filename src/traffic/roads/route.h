#pragma once

#include <vector>

#include "traffic/vehicles/car_controller.h"

namespace tolltown {

/// One lane. Its children are its nodes, in driving order. A lane with a capacity refuses vehicles while it is full.
class Route : public Component {
public:
    bool CheckForCapasity = false;
    int Capasity = 0;                      ///< The load at which it refuses; a large vehicle counts twice.
    std::vector<Ref<CarController>> Cars;  ///< Those admitted, in a lane with a capacity.

    /// Admits and lists `car`, or refuses it.
    bool IsRouteAvailable(CarController& car);
    bool IsCapacityEnoughForOneCar() const { return !CheckForCapasity || Load() < Capasity; }

    void OnEnable() override;

private:
    int Load() const;
};

}  // namespace tolltown

#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// What a printed car has beyond any other vehicle.
class PrintedCarController : public Component {
public:
    void StartCar() { Owner().Show(); }
    void CarReachedEndNode() {}
};

}  // namespace tolltown

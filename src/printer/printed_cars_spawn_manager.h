#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Hands printed cars over to the traffic.
class PrintedCarsSpawnManager : public Manager<PrintedCarsSpawnManager> {
public:
    Ref<Object> LastCreatedCar;

    bool IsAnyPrintedCarReadyToSpawn() const { return GetCar(); }
    Ref<Object> GetCar() const { return nullptr; }
};

}  // namespace tolltown

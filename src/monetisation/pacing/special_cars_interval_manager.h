#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Rents out special cars.
class SpecialCarsIntervalManager : public Manager<SpecialCarsIntervalManager> {
public:
    bool CheckIsFirstSessionOfDay = false;
    bool CarSelected = false;
    int SelectedCarLevel = 0;
    Ref<Object> SelectedCar;
    Ref<Object> KeepButton;

    void Init() {}
    void SetSelectedCar(Object& car) { SelectedCar = car; }
    void CarTakenOrOver() { SelectedCar = nullptr; }
};

}  // namespace tolltown

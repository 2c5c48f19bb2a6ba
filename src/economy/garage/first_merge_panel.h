#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// A place in the first-merge pop-up that shows one vehicle.
class FirstMergeElements : public Component {
public:
    std::vector<Ref<Object>> Cars;  ///< One model per level.
    std::vector<Ref<Object>> Buses;
    std::vector<Ref<Object>> Trucks;

    /// With `hideAfterCompleted` the vehicle slides to its parent's middle and vanishes.
    void ActivateCar(int carLevel, CarTypes carType, bool hideAfterCompleted);
    void DisableVehicles();

    void OnCreate() override { _startPos = Owner().LocalPosition(); }

private:
    Vec3 _startPos;
};

/// Celebrates a vehicle that has been made for the first time: three of the old level slide together, and the new one
/// appears with what it earns. Whoever closes it tells the merge upgrade.
class FirstMergePanel : public Manager<FirstMergePanel> {
public:
    Ref<Object> Panel;
    Ref<Object> Particles;
    Ref<Text> RevenueText;
    std::vector<Ref<FirstMergeElements>> MergeCarElements;  ///< The first shows the new vehicle.

    /// `carLevel` is that of the three.
    void CarMergedForFirstTime(int carLevel, CarTypes carType);

private:
    void ShowNewVehicle(int carLevel, CarTypes carType);
};

}  // namespace tolltown

// What tells the player that the money truck is worth a tap.
#pragma once

#include "engine/ui/graphics.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {

/// The bubble on the screen that follows the truck with the reward and the time left.
class MoneyTruckCanvasUI : public Manager<MoneyTruckCanvasUI> {
public:
    Ref<Object> Panel;
    Ref<Text> MoneyText;
    Ref<Text> TimerText;
    Ref<Image> Filler;
    Ref<CarController> Truck;  ///< The one that it followed last.

    void ActivateMoneyTruckUI();
    void DisableMoneyTruckUI() { Panel->Hide(); }
    void Follow(CarController& truck);
    void MoveOutOfSight();
};

/// Sits on the truck: it leads the bubble, and takes the truck off the road when the visit is over.
class MoneyTruckCanvas : public Component {
public:
    Ref<Object> Particles;

    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace tolltown

// The two ways in which a tap reaches a building: through its model, and through its buttons.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

class ShopClickController : public Manager<ShopClickController> {
public:
    void Update() override;
};

/// Makes the button on its object a tap on the building above it.
class BuildingsUpgradeButton : public Component {
public:
    void OnCreate() override;
};

}  // namespace tolltown

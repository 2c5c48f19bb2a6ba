// The two ways in which a tap reaches a building: through its model, and through its buttons.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace tolltown {

class Shops;

/// Sends a tap on a building's model to the building, and keeps the presses that tell a buy from a hurried tap: a press
/// on a building buys only when it is a press of its own, the one before it having been on the same building or at
/// least `OwnPressSeconds` earlier. A burst of taps that hurries the traffic and ends on a building buys nothing.
class ShopClickController : public Manager<ShopClickController> {
public:
    static constexpr double OwnPressSeconds = 0.5;

    void Update() override;

    /// Whether the latest press, which was on this building, may buy there.
    bool IsOwnPressOn(const Shops& shop) const;

private:
    struct Press {
        double At = 0;
        Ref<Shops> On;
    };

    Press _latest;
    std::optional<Press> _before;  // None until a second press.
};

/// Makes the button on its object a tap on the building above it.
class BuildingsUpgradeButton : public Component {
public:
    void OnCreate() override;
};

}  // namespace tolltown

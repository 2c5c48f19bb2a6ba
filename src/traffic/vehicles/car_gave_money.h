#pragma once

#include <string_view>

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// What one passing of a toll earns. `amount` is a printed car's income factor; for any other kind a positive amount
/// is a fixed payment in place of the formula.
Decimal VehicleIncome(CarTypes kind, int level, Decimal amount = 0);

/// The pooled "+" text that rises from a vehicle. This is where the game earns its money: showing it pays.
class CarGaveMoney : public Component {
public:
    static constexpr std::string_view PoolKey = "GaveMoney";

    Ref<Text> MoneyText;
    float StartScale = 0.5f;

    /// Pays at once; after `delay` the text rises for a second and goes back to its pool.
    void Animate(Vec3 position, int level, CarTypes kind, Color color, Decimal amount, float delay);
};

}  // namespace tolltown

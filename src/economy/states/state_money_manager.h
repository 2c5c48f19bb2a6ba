#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// What the unlocked states hold together, from which further states are paid. It is summed anew whenever the map
/// opens.
class StateMoneyManager : public Manager<StateMoneyManager> {
public:
    Decimal MoneyAmount;
    Ref<Text> MoneyText;  ///< Its parent pulses on a gain.
    Event<> StateMoneyChangedEvent;

    bool HasEnoughMoney(const Decimal& amount) const { return MoneyAmount >= amount; }
    void AddMoney(const Decimal& amount);
    void RemoveMoney(const Decimal& amount) { SetAmount(MoneyAmount - amount); }

private:
    void SetAmount(const Decimal& amount);
};

}  // namespace tolltown

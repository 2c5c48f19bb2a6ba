#pragma once

#include <string>

#include "economy/wallet/money_text.h"
#include "engine/scene/object.h"

namespace tolltown {

/// The money truck's visit. It drives through the city for a while; a tap on it and a video pay a multiple of the best
/// income per second, the more the further off the next road is.
class MoneyTruckController : public Manager<MoneyTruckController> {
public:
    float MoneyTruckAppearTimer = 30;  ///< Seconds that a visit lasts.
    int MoneyTruckSettingsIndex = 0;   ///< The tier, from 0 to 3.
    bool MoneyTruckActive = false;
    Event<> MoneyTruckRemovedAction;

    void AddMoneyTruckToGame();
    void RemoveMoneyTruckFromGame();

    /// Pays the reward in coins that burst from `truck`. After the burst `act` runs and the visit ends.
    void MoneyFlowAnimation(const Object& truck, Action act);

    float GetTimer() const { return _timer; }
    bool GetMoneyTruckActive() const { return MoneyTruckActive; }
    bool GetMoneyTruckClickable() const { return _clickable; }
    const Decimal& GetGain() const { return _gain; }
    std::string GetGainText() const { return Dollars(_gain); }

    void Update() override;

private:
    void UpdateTier();
    void SetGain();

    Decimal _gain;
    float _timer = 0;
    float _setIntervalTimer = 0;
    int _multiplier = 30;
    bool _clickable = true;  // Off while the coins burst; the visit's clock stands still meanwhile.
};

}  // namespace tolltown

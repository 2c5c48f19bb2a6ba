#pragma once

#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

/// Makes a gate that has just appeared stretch a few times, up to this share taller.
void PulseGate(Object& gate);
inline constexpr float GatePulseStretch = 0.25f;

/// Sits on a toll gate and knows its second gate.
class MoneyCollectors : public Component {
public:
    Ref<Object> DoubleGates;
    bool IsExtra = false;  ///< Extra gates never get a second one.

    void ActivateDoubleGates();
    void DisableDoubleGates();
};

/// The boost during which every toll has a second gate, so that each vehicle pays twice.
///
/// A video starts it with ActivateDoubleGates(). The shop's boost sets IAPDoubleGatesActive first, and then drives the
/// badge and ends the boost itself.
class DoubleGatesController : public Manager<DoubleGatesController> {
public:
    static constexpr float RewardedSeconds = 45;

    std::vector<Ref<MoneyCollectors>> MoneyCollectorsList;
    float ActiveTime = RewardedSeconds;  ///< What a full badge stands for.
    bool IAPDoubleGatesActive = false;

    /// The timer badge; optional.
    Ref<Object> DoubleGatesTimerCanvas;
    Ref<Text> DoubleGatesTimerText;
    Ref<Image> DoubleGatesFiller;

    void ActivateDoubleGates();
    void DisableDoubleGates();
    void ChangeActiveTime(float newTime) { _timer = ActiveTime = newTime; }
    void IAPSetTimerText(float value, int totalTime);

    /// Lists every ordinary gate from `citiesParent` down.
    void FindMoneyCollectors(Object& citiesParent);

    void OnCreate() override;
    void Update() override;

private:
    void SetText(float left, float total);
    void ApplyToGates();

    float _timer = 0;
    bool _doubleGatesActive = false;
};

}  // namespace tolltown

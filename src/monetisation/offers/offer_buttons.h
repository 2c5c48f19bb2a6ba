// The video buttons of the offers that the city screen opens by itself.
#pragma once

#include "engine/core/decimal.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

/// An offer of 45 seconds of a boost. Refused or closed, its pop-up shrinks into an icon: a second button of the same
/// class, which keeps the offer open.
class RewardedBoostOffer : public RewardedVideoButton {
public:
    bool IsIcon = false;
    Ref<Object> View;  ///< The pop-up's moving part; its parent is the pop-up.
    Ref<Object> OwnIcon;
    Ref<Object> OtherIcon;

    void OnRewardedDenied() override;
    void OnRewardedClosed() override { MinimizeButton(); }

protected:
    virtual void StartBoost() = 0;

private:
    void Grant() override;
    void MinimizeButton();
};

class RewardedAutoClick : public RewardedBoostOffer {
    void StartBoost() override;
};

class RewardedDoubleGates : public RewardedBoostOffer {
    void StartBoost() override;
};

/// One more toll gate in the focused city, for good.
class RewardedKeepGate : public RewardedVideoButton {
public:
    void OnRewardedDenied() override;

private:
    void Grant() override;
};

/// What the city earned while the player was away. The amount is worked out whenever the button is shown; a refusal
/// pays it once, and a video Multiplier times.
class RewardedOfflineEarnings : public RewardedVideoButton {
public:
    float Multiplier = 3;
    Ref<Text> MoneyAmountText;

    static Decimal AmountFor(const Decimal& bestIncomePerSecond, double secondsAway);

    void OnRewardedDenied() override;
    void OnEnable() override;

private:
    void Grant() override { Pay(Decimal(Multiplier)); }
    void Pay(const Decimal& factor);

    Decimal _moneyAmount;
};

/// Notes when the player leaves, for the offline earnings. It belongs on an object that is always active.
class QuitTimeRecorder : public Component {
public:
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { OnAppFocus(false); }
};

}  // namespace tolltown

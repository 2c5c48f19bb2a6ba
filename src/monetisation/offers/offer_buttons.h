// The video buttons of the offers that the city screen opens by itself.
#pragma once

#include <optional>

#include "engine/core/decimal.h"
#include "engine/platform/clock.h"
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

/// Keeps the two times that an absence is counted from, "ApplicationQuitTime" for the offline earnings and
/// "LastFocusedTime" for the offer that pays them, as fresh as the save: a game that is killed or crashes has been away
/// only since its last second. While the earnings of an absence are owed, both move on with the clock instead, so that
/// the absence keeps its length however long the player plays before it is paid, and counts once. It belongs on an
/// object that is always active.
class QuitTimeRecorder : public Component {
public:
    /// The earnings are paid: from now on only a new absence counts.
    static void Renew();

    void LateUpdate() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { OnAppFocus(false); }

private:
    std::optional<DateTime> _kept;  // The second at which both were last kept; none after the player left.
};

}  // namespace tolltown

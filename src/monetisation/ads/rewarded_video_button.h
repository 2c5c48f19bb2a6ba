#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace tolltown {

/// Makes the button on its object play a rewarded video. A subclass says in Grant() what a watched video pays; a
/// skipped or failed one pays and records nothing.
///
///     auto video = Kit::VideoButton(popup, "Watch", frame, "免费");
///     auto& offer = AddRewarded<RewardedKeepGate>(video, "额外收费站");
///     noThanks.OnClick(offer, &RewardedVideoButton::OnRewardedDenied);
class RewardedVideoButton : public Component {
public:
    std::string RewardedPlacementName;
    std::string RewardedPlacementReward;  ///< The placement's name when empty.
    bool IsChallengeRewarded = false;     ///< Such videos are not counted as watched.
    bool IsPrinterRewarded = false;

    virtual void OnRewardedButtonClicked();
    void OnRewardedCompleted();  ///< The bookkeeping, then Grant().

    /// For the offer's close control, and for its "no thanks".
    virtual void OnRewardedClosed() {}
    virtual void OnRewardedDenied();

    void SetImageByAdReady(bool isAdReady);

    /// After the reward; for the scene to close the offer.
    Event<> Completed;

    void Start() override;

protected:
    virtual void Grant() = 0;

    Ref<Button> _button;
};

template <std::derived_from<RewardedVideoButton> T>
T& AddRewarded(Object& button, std::string placement) {
    T& rewarded = button.Add<T>();
    rewarded.RewardedPlacementName = std::move(placement);
    return rewarded;
}

}  // namespace tolltown

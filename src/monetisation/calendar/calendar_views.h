// The parts of the calendar's screen. They hold no progress: the manager tells them what to show.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/ui.h"

namespace tolltown {

/// One day's tile.
class DailyReward : public Component {
public:
    Ref<Button> ClaimRewardButton;
    Ref<Object> HighLight;
    Ref<Object> RewardCollectedPanel;
    Ref<Object> ClaimHint;  ///< Optional: says that a tap on the tile claims it, while it can be claimed.

    void CollectReward();

    void ShowReward();  ///< Still to come.
    void ActivateReward();
    void RewardCollected();

private:
    void SetLook(bool claimable, bool collected);
};

/// A gift on the progress bar.
class RewardCalenderBarReward : public Component {
public:
    int RewardDay = 0;  ///< The claim, counted from 1, with which it is due.
    bool RewardActive = false;
    Ref<Slider> RewardSlider;          ///< Optional: one whose handle is the gift, which it puts at its day on the bar.
    std::vector<Ref<Object>> Rewards;  ///< What it gives, as the celebration shows it.
    Ref<Button> CollectButton;
    Ref<Object> PanelInOverlayCanvas;  ///< Its contents, on the celebration.
    Ref<Object> GiftInOverlayCanvas;   ///< The box that they come out of.
    Ref<Object> Tick;
    Ref<Object> DayText;
    Ref<Object> TargetRefPos;  ///< It flies here, and takes this scale, when it is collected.
    Vec3 StartScale{1};        ///< Its resting scale.

    void CollectReward();

    void ActivateReward();
    void RewardCollected();
    void DayPassed();
    void HideRewards();

    void Start() override;

private:
    Vec3 _startPos;  // Its place, to which it comes back after its flight.
    bool _newlyActivated = false;
};

/// The celebration that takes the calendar's place after a gift.
class DailyRewardOverlayCanvas : public Component {
public:
    Ref<Object> Particles;  ///< An effect that plays each time that it is shown.
    Ref<Object> MainCanvas;

    void ClosePanel();
    void OnEnable() override;
};

/// Opens the gift box whenever it is shown: the lid comes off, and each reward flies out to its place.
class BarRewardsInGameCanvas : public Component {
public:
    struct Gift {
        Ref<Object> Reward;
        Ref<Object> Referance;  ///< Its place.
        Ref<Object> Wave;       ///< Grows behind it once it is there.
    };

    std::vector<Gift> GiftBoxesRewards;
    Ref<CanvasGroup> GiftBoxTop;
    Ref<Object> GiftBoxBottom;
    Ref<Object> GiftBoxTopReferance;
    Ref<Object> GiftBoxesRewardsPathMid;
    Ref<Object> ContinueButton;

    void OnEnable() override;
    void OnDisable() override { Tweens::KillInside(Owner()); }

private:
    void LiftLid();
    void Release(const Gift& gift);
};

}  // namespace tolltown

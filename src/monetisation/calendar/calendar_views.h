// The parts of the calendar's screen. They hold no progress: the manager tells them what to show.
#pragma once

#include <vector>

#include "engine/ui/ui.h"

namespace tolltown {

/// One day's tile.
class DailyReward : public Component {
public:
    Ref<Button> ClaimRewardButton;
    Ref<Object> HighLight;
    Ref<Object> RewardCollectedPanel;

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
    Ref<Button> CollectButton;
    Ref<Object> PanelInOverlayCanvas;  ///< Its contents, on the celebration.
    Ref<Object> Tick;
    Ref<Object> DayText;
    Ref<Object> TargetRefPos;  ///< It flies here, and takes this scale, when it is collected.

    void CollectReward();

    void ActivateReward();
    void RewardCollected();
    void DayPassed();
    void HideRewards();

private:
    bool _newlyActivated = false;
};

/// The celebration that takes the calendar's place after a gift.
class DailyRewardOverlayCanvas : public Component {
public:
    Ref<Object> MainCanvas;

    void ClosePanel();
    void OnEnable() override { MainCanvas->Hide(); }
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

// The parts of a level menu: its cells and its tabs.
#pragma once

#include <map>

#include "challenges/hub/challenge_level_menu.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

/// One level in the menu. Each mode says how a level that has been reached is unlocked.
class ChallengeLevelCell : public Component {
public:
    /// How the cell looks in one state.
    struct Look {
        Color Tint;
        Ref<Object> Overlay;  ///< With that state's button.
    };

    Ref<Image> LevelImage;
    std::map<ChallengeLevelTypes, Look> Looks;
    Ref<Text> LevelText;
    Ref<Text> LockTitleText;
    Ref<Text> LockText;
    Ref<Text> PriceText;
    Ref<Button> UnlockWithMoneyButton;
    Ref<Object> RewardRows;
    Ref<Text> MoneyRewardText;
    Ref<Text> HintCountText;
    Ref<Text> HammerCountText;

    void SetLevelData(ChallengeLevelMenu& menu, LevelId id);
    ChallengeLevelTypes LevelType() const;
    void SetUi();
    void SetUnlockWithMoneyButton();

    void UnlockWithMoney();
    void UnlockWithRW();
    void StartChallenge() { _menu->StartChallenge(_id); }

protected:
    /// Unlocked, LockedWithMoney or LockedWithRW.
    virtual ChallengeLevelTypes TypeOnceReached(const ChallengeLevelData& record) const;
    virtual std::string LockTitle(const ChallengeLevelData& /*record*/) const { return "道路等级"; }

private:
    Ref<ChallengeLevelMenu> _menu;
    LevelId _id;
};

/// Starts the level of the cell that it sits in.
class RewardedLevelButton : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<ChallengeLevelCell>()->StartChallenge(); }
};

/// Unlocks that level instead.
class RewardedUnlockButton : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<ChallengeLevelCell>()->UnlockWithRW(); }
};

/// Tells, below the open tab, how more of its levels are unlocked, for as long as one of them is locked.
class ChallengeTabs : public Component {
public:
    Ref<ChallengeLevelMenu> Menu;
    Ref<Text> InfoText;
    std::string HardInfo;
    std::string EpicInfo;

    void SelectTab(bool epic);
    void OnEnable() override { SelectTab(_isEpic); }

private:
    bool _isEpic = false;
};

}  // namespace tolltown

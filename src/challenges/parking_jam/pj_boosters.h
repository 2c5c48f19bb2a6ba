// The two boosters of a parking-jam level: the hint, which shows a car that can leave, and the skip, which wins the
// level at once. Their counts belong to the player, not to a level.
#pragma once

#include "engine/ui/controls.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

/// A booster's button and its saved count. While the count is 0 its video refills it.
class PJ_BoosterBase : public Component {
public:
    int BoosterCount = 0;
    Ref<Text> CountText;
    Ref<Object> CounterBG;
    Ref<Object> EnabledImage;
    Ref<Object> DisabledImage;
    Ref<Object> RvButton;

    void ButtonOnClick();
    void IncreaseCount();
    void DecreaseCount();
    void CheckCount();
    void SetEnableState();
    void SetDisableState();
    void SetTempDisableState();  ///< Greyed, without the video, until the next check.
    bool IsGreyed() const { return DisabledImage->IsActive(); }

    void LoadBoosterCount();
    void Start() override { LoadBoosterCount(); }

protected:
    explicit PJ_BoosterBase(std::string key) : _key(std::move(key)) {}

    virtual void Function() = 0;

private:
    void SaveBoosterCount() const;

    std::string _key;
};

class PJ_HintBooster : public PJ_BoosterBase {
public:
    PJ_HintBooster() : PJ_BoosterBase("HintCount") {}

    Ref<Object> HintWarning;  ///< Says that no car can be shown.

    void ShowHintWarning();

private:
    void Function() override;
};

class PJ_SkipLevelBooster : public PJ_BoosterBase {
public:
    PJ_SkipLevelBooster() : PJ_BoosterBase("SkipLevelCount") {}

private:
    void Function() override;
};

class PJ_BoosterManager : public Manager<PJ_BoosterManager> {
public:
    Ref<PJ_HintBooster> HintBooster;
    Ref<PJ_SkipLevelBooster> SkipLevelBooster;

    void SetTempDisableStates();
    void CheckCounts();
};

/// One more of the booster that it sits in.
class Rewarded_PJ_Booster : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<PJ_BoosterBase>()->IncreaseCount(); }
};

}  // namespace tolltown

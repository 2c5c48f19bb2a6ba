#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace tolltown {

/// Runs the delayed start-up step, keeps the play clock, takes the player's first tap, and offers the hooks to which
/// an analytics back end would attach.
class SDKManager : public Manager<SDKManager> {
public:
    Ref<Object> CrossPromoTapTutorial;  ///< The first-tap hint.
    std::string LastWatchedAdNetwork;

    /// The play clock: half minutes of unpaused play since installation, plus 1.
    int GetLevel() const { return _secretLevel; }
    int GetSessionLevel() const { return _secretLevel - _sessionStartSecretLevel; }
    bool RateUsShowed() const { return _secretLevel > RateUsLevel; }

    /// The number of the next video or interstitial, from 1.
    int GetWatchedRVCount() const;
    int GetWatchedInterCount() const;

    bool IsFirstTapHintShown() const { return CrossPromoTapTutorial && CrossPromoTapTutorial->IsActive(); }
    void CloseCrossPromo();
    void CarsWaitedTooMuch() { _lastCarWaitedTooMuchLevel = _secretLevel; }

    /// Takes LastWatchedAdNetwork from the ad side's stored report.
    void ParseAdDatas();

    /// Whether the pointer is over something of the screens rather than the world.
    static bool IsPointerOverUIObject();

    /// For an ad side that reports when it is ready: runs the start-up step once more.
    void OnFalkwenReadyEvent();

    // Hooks that count or log

    void SendCustomEventRewarded(std::string_view placement);
    void SendCustomEventRewardedDenied(std::string_view placement);
    void SendCustomEventIAP(std::string_view placement);
    void SendCustomRaceRewardCollectEvent(int place);
    void SendUpgradesEventWithValueAndStateIndex(std::string_view name, int level);
    void ChallengeEvent(std::string_view placement, int challengeLevel, std::string_view levelMode);
    void ChallengeRewardedEvent(std::string_view placement);
    void ChallengeIconClicked();

    // Hooks that nothing is attached to

    void SendCustomEventLevelAsValue(std::string_view /*name*/, int /*value*/) {}
    void SendCustomEventWithValue(std::string_view /*name*/, int /*value*/) {}
    void SendHazardEvent(std::string_view /*name*/, std::string_view /*hazardType*/) {}
    void SendInterstitialEvent(std::string_view /*placement*/) {}
    void SendRewardedEvent(std::string_view /*placement*/) {}
    void SendStartEvent(int /*level*/) {}
    void SendSuccesEvent(int /*level*/) {}
    void SendFailEvent(int /*level*/) {}
    void SendIAPBuyEvent(std::string_view /*productId*/, std::string_view /*placement*/) {}
    void ShowRateUsPopUp() {}
    void PrivacySettingsButtonClicked() {}
    void Feedback() {}

    void Start() override;
    void Update() override;

private:
    static constexpr int RateUsLevel = 9;

    Routine<> StartUp();
    bool TakeFirstTap();  // False when this frame's work ends here.
    void AdvancePlayClock();

    float _timer = 0;
    int _secretLevel = 1;
    int _sessionStartSecretLevel = 1;
    int _lastCarWaitedTooMuchLevel = 0;
    bool _levelStarted = false;
    bool _firstClick = false;
    bool _adSideReady = false;
};

}  // namespace tolltown

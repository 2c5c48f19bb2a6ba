/*
 * Runs a rewarded offer from tap to payment. Start() wires the button, a click asks the ad manager
 * for a video, and the end of a watched one reaches OnRewardedCompleted(), which reports it, pays
 * through Grant() and then tells the listeners. Refusal is a separate path that the offer's own
 * controls call. Both outcomes add an entry with the session's level to the interstitial pacing
 * list.
 */
#include "monetisation/ads/rewarded_video_button.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "printer/printer_event_manager.h"
#include "sdk/utilities.h"
#include "shell/sdk_manager.h"

namespace tolltown {
namespace {

void RememberForPacing(bool watched) {
    InterstitialIntervalManager::Instance->AdWatchAndLevelsList.push_back(
        {.Level = SDKManager::Instance->GetSessionLevel(), .Watched = watched});
}

}  // namespace

void RewardedVideoButton::Start() {
    _button = Owner().Get<Button>();
    // An object without a Button gets one, so the click handler has something to attach to.
    if (!_button) _button = Owner().Add<Button>();
    _button->OnClick(this, &RewardedVideoButton::OnRewardedButtonClicked);
    SetImageByAdReady(true);
    if (RewardedPlacementReward.empty()) RewardedPlacementReward = RewardedPlacementName;
}

void RewardedVideoButton::SetImageByAdReady(bool isAdReady) {
    if (_button) _button->Interactable = isAdReady;
}

void RewardedVideoButton::OnRewardedButtonClicked() {
    // The video outlasts this call, and its button may be gone by the end. The Ref is tested for
    // that, and a lost button pays nothing.
    const auto onEnd = [self = Ref(this)](bool watched) {
        DevLog::Log("[激励视频] 道路升级结束 {}", TrueOrFalse(watched));
        if (watched && self) self->OnRewardedCompleted();
    };
    AdManager::Instance->ShowRewardedVideo(onEnd, RewardedPlacementName, RewardedPlacementReward);
}

void RewardedVideoButton::OnRewardedCompleted() {
    SDKManager& hooks = *SDKManager::Instance;
    // The flag picks one of two events. The calls after the branch run for challenge videos too.
    if (IsChallengeRewarded) {
        hooks.ChallengeRewardedEvent(RewardedPlacementName);
    } else {
        hooks.SendCustomEventRewarded(RewardedPlacementName);
    }
    if (IsPrinterRewarded) PrinterEventManager::RewardedWatched(RewardedPlacementName);
    hooks.SendRewardedEvent(RewardedPlacementName);
    RememberForPacing(true);
    Grant();
    // Fired last, so a listener that closes the offer does so after the reward is paid.
    Completed.Fire();
}

void RewardedVideoButton::OnRewardedDenied() {
    SDKManager& hooks = *SDKManager::Instance;
    hooks.SendCustomEventLevelAsValue(RewardedPlacementName + "_denied_event", 0);
    hooks.SendCustomEventRewardedDenied(RewardedPlacementName + "_NoThanks");
    hooks.SendInterstitialEvent(RewardedPlacementName + "_NoThanks");
    RememberForPacing(false);
}

}  // namespace tolltown

/*
 * Runs a rewarded video's countdown on unscaled time and reports its end to the listener.
 */
#include "sdk/ads/ad_side_stand_in.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "sdk/ads/kelvuno_sdk_listener.h"

namespace tolltown {

void AdSideStandIn::Receive(std::string_view method) {
    if (method != "ShowRewardVideoAd") return;
    _secondsLeft = VideoSeconds;
    ShowTimeLeft();
    Owner().Show();
    Scene::SuspendBeneath(Owner());
}

void AdSideStandIn::Update() {
    _secondsLeft -= Time::UnscaledDelta();
    ShowTimeLeft();
    if (_secondsLeft <= 0) Answer("Reward-onAdReward");
}

void AdSideStandIn::ShowTimeLeft() {
    Countdown->Set(std::to_string(ToInt(std::ceil(_secondsLeft))));
    // With 1.2 of the 3 seconds left, the text rounds up to 2 and the bar is filled to 0.6.
    Progress->FillAmount = Clamp01(1 - _secondsLeft / VideoSeconds);
}

void AdSideStandIn::Answer(std::string_view event) {
    // Answering hides the object, so a Skip after the reward, or a second one, stops here.
    if (!Owner().IsActive()) return;
    Owner().Hide();
    KelvunoSDKListener::Instance->OnVideoEvent(event);
}

}  // namespace tolltown

#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "sdk/ads/kelvuno_admanager.h"

namespace tolltown {

/// The line to the phone's ad side: calls by method name, with at most one integer. On a desktop the other end is
/// AdSideStandIn.
namespace KelvunoCallAndroid {
void CallStatic(std::string_view method, std::optional<int> argument = std::nullopt);
}

/// Makes the calls to the ad side, and receives its answers. It survives scene reloads.
class KelvunoSDKListener : public Manager<KelvunoSDKListener> {
public:
    enum class ADStateCode { onAdShow, onAdFailed, onAdReady, onAdClick, onAdDismissed, onAdReward };

    /// A percentage that the ad side has set.
    struct CustomEvent {
        bool eventSwitch = false;
        std::string eventId;
        std::string eventValue;

        std::string ToString() const;
        void Fields(auto&& field) {
            field("eventSwitch", eventSwitch);
            field("eventId", eventId);
            field("eventValue", eventValue);
        }
    };

    /// The next well-formed answer settles `callBack`, and only "Reward-onAdReward" pays. A second video replaces it.
    static void ShowRewardVideoAd(KelvunoAdmanager::Callback callBack);
    static void ShowInterstitialAd1() { Call("ShowInterstitialAd1"); }
    static void ShowInterstitialAd2() { Call("ShowInterstitialAd2"); }
    static void ShowFullVideoAd() { Call("ShowFullVideoAd"); }

    /// 1 shows and 0 hides.
    static void SetFeedShow(int control) { Call("SetFeedShow", control); }
    static void SetFeed2Show(int control) { Call("SetFeed2Show", control); }
    static void SetBannerShow(int control) { Call("SetBannerShow", control); }

    const CustomEvent* GetCustomDataWithEventID(KelvunoAdmanager::CustomEventID id) const;

    // What the ad side sends

    void OnVideoEvent(std::string_view kindDashState);
    void OnRequestCustomDataSucceed(std::string_view json);
    void OnRequestCustomDataFailed(std::string_view json);

    void OnCreate() override;

private:
    static void Call(std::string_view method, std::optional<int> argument = std::nullopt);

    static inline KelvunoAdmanager::Callback _rewardOnAdRewardAction;
    std::map<std::string, CustomEvent> _eventsById;
    bool _customDataInited = false;
};

}  // namespace tolltown

#pragma once

#include "engine/scene/object.h"
#include "shell/wifi_checker.h"

namespace tolltown {

/// The shop whose packs are paid with videos.
class IAPManager : public Manager<IAPManager> {
public:
    Ref<Object> NoAdsPopUp;

    /// Starts the delayed set-up, after which the game watches the network.
    void OnFalkwenReady() {
        constexpr float SetUpDelay = 3;
        After(SetUpDelay, [] { WifiChecker::CanCheck = true; });
    }
    void ShowNoAdsFirstTime() {}
    void ShowNoAdsButton() {}
    void HideNoAdsButton() {}
};

}  // namespace tolltown

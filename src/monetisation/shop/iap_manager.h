#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The shop whose packs are paid with videos.
class IAPManager : public Manager<IAPManager> {
public:
    Ref<Object> NoAdsPopUp;

    void OnFalkwenReady() {}
    void ShowNoAdsFirstTime() {}
    void ShowNoAdsButton() {}
    void HideNoAdsButton() {}
};

}  // namespace tolltown

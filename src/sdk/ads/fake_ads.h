// The ads that the facade shows while debugging. Each has a display on the debug canvas, and shows nothing when there
// is no such canvas.
#pragma once

#include "sdk/ads/debug_canvas.h"

namespace tolltown::Impl::Debugging {

struct FakeAd {
    std::string AdUnitId;
    bool IsError = false;
    double LastLoadTime = 0;

    void Load();
};

class RewardedVideoAd : public FakeAd {
public:
    IAA::CloseCallback onClose;
    IAA::ErrorCallback onError;

    explicit RewardedVideoAd(std::string adUnitId);
    void Show();

private:
    Ref<RewardedVideoAdDebugDisplay> _ad;
};

class InterstitialAd : public FakeAd {
public:
    Action onClose;

    explicit InterstitialAd(std::string adUnitId);
    void Show();

private:
    Ref<InterstitialAdDebugDisplay> _ad;
};

/// Waits just below the screen's lower edge while it is hidden.
class BannerAd : public FakeAd {
public:
    bool IsVisible = false;

    BannerAd(std::string adUnitId, BannerAdSize size);
    void Show();
    void Hide();

private:
    Ref<BannerAdDebugDisplay> _ad;
};

class CustomAd : public FakeAd {
public:
    CustomAd(const std::string& label, float x, float y);
    void Show();
    void Hide();

private:
    Ref<CustomAdDebugDisplay> _ad;
};

}  // namespace tolltown::Impl::Debugging

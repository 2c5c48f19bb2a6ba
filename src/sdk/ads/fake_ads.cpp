/*
 * Gives each ad a display from the debug canvas and passes its calls on to that display. The
 * canvas is looked up only in the constructors, so an ad built before the canvas exists stays
 * without a display for good. Rewarded and interstitial ads hand their onClose to the display at
 * each Show, so it must be set before that.
 */
#include "sdk/ads/fake_ads.h"

#include "engine/scene/time.h"
#include "sdk/utilities.h"

namespace tolltown::Impl::Debugging {

void FakeAd::Load() {
    LastLoadTime = Time::UnscaledNow();
}

RewardedVideoAd::RewardedVideoAd(std::string adUnitId) : FakeAd{std::move(adUnitId)} {
    DevLog::Log("New rewarded video ad: {}", AdUnitId);
    if (DebugCanvas::Instance) _ad = DebugCanvas::Instance->CreateRewardedVideoAd();
}

void RewardedVideoAd::Show() {
    if (_ad) _ad->Show(onClose);
}

InterstitialAd::InterstitialAd(std::string adUnitId) : FakeAd{std::move(adUnitId)} {
    if (DebugCanvas::Instance) _ad = DebugCanvas::Instance->CreateInterstitialAd();
}

void InterstitialAd::Show() {
    if (_ad) _ad->Show(onClose);
}

BannerAd::BannerAd(std::string adUnitId, BannerAdSize size) : FakeAd{std::move(adUnitId)} {
    DevLog::Log("[Debugging.BannerAd] new instance: DC.Instance == null? {}", TrueOrFalse(!DebugCanvas::Instance));
    if (DebugCanvas::Instance) _ad = DebugCanvas::Instance->CreateBannerAd(size);
    // The canvas does not start banners hidden, so a new one is moved off the screen here.
    Hide();
}

void BannerAd::Show() {
    IsVisible = true;
    // Tops count downward: with a screen height of 844, a banner 100 high gets top 744 and rests
    // on the lower edge.
    if (_ad) _ad->SetTop(IAA::ScreenHeight - _ad->Height());
}

void BannerAd::Hide() {
    IsVisible = false;
    if (_ad) _ad->SetTop(IAA::ScreenHeight);
}

CustomAd::CustomAd(const std::string& label, float x, float y) {
    const auto* setting = Harrowmere::RemoteConfig::Instance().adIdConfig.FindCustomAd(label);
    // Without a setting the ad keeps an empty unit id and no display.
    if (!setting) return;
    AdUnitId = setting->adUnitId;
    if (DebugCanvas::Instance)
        _ad = DebugCanvas::Instance->CreateCustomAd(label, {x, y}, Utils::GetCustomAdSize(*setting));
}

void CustomAd::Show() {
    DevLog::Log("[Debugging.CustomAd] Show");
    if (_ad) _ad->Owner().Show();
}

void CustomAd::Hide() {
    DevLog::Log("[Debugging.CustomAd] Hide");
    if (_ad) _ad->Owner().Hide();
}

}  // namespace tolltown::Impl::Debugging

/*
 * Routes each ad request by one flag: to the bridge, or to fake ads that are made on first use. A
 * fake rewarded video parks its label and callbacks in a single pending slot, which the close or
 * error handler empties before it reports the result. Custom ads live in two maps, one for each
 * state of the flag, and are found by label. Interstitials take the bridge whatever the flag says.
 * Counted videos go the same way as plain ones, with the close callback wrapped to update a stored
 * total.
 */
#include "sdk/ads/iaa.h"

#include <map>

#include "engine/storage/prefs.h"
#include "sdk/ads/fake_ads.h"
#include "sdk/ads/kelvuno_admanager.h"
#include "sdk/ads/kelvuno_sdk_listener.h"
#include "sdk/ads/tracking.h"
#include "sdk/analytics/analytics.h"
#include "sdk/utilities.h"

namespace tolltown::IAA {
namespace {

using namespace tolltown::Impl::Debugging;
using VideoType = KelvunoAdmanager::VideoType;
using CustomAds = std::map<std::string, CustomAd>;

constexpr const char* FakeAdUnit = "Kelvuno Test";

struct PendingVideo {
    std::string Label;
    CloseCallback OnClose;
    ErrorCallback OnError;
};

// Read at each call. Switching it neither drops the fakes already made nor moves custom ads
// between the maps.
bool isDebugging = false;
PendingVideo pending;
std::optional<RewardedVideoAd> fakeRewardedVideoAd;
std::optional<InterstitialAd> fakeInterstitialAd;
std::optional<BannerAd> fakeBannerAd;
CustomAds customAdMap;
CustomAds fakeCustomAdMap;

// A custom ad made in one mode is not found by its label in the other.
CustomAds& CustomAdsInUse() {
    return isDebugging ? fakeCustomAdMap : customAdMap;
}

// The label "chest" gives "RV_COUNT_chest". Changing this format would orphan the counts already
// stored.
std::string GetRewardedVideoCountPersistKey(std::string_view label) {
    return fmt::format("RV_COUNT_{}", label);
}

// The callbacks are taken before they run, since one may start the next video.
void OnRewardedVideoClose(bool isEnded) {
    const PendingVideo video = std::exchange(pending, {});
    // The show is logged on closing, so a cancelled video counts as shown but not as completed.
    Analytics::LogRvShow(video.Label);
    Tracking::TrackKeyBehaviour();
    if (isEnded) Analytics::LogRvComplete(video.Label);
    Notify(video.OnClose, isEnded);
}

void OnRewardedVideoError(int code) {
    DevLog::Error("[HRM.IAA] Rewarded video ad error");
    const PendingVideo video = std::exchange(pending, {});
    // Without an error callback, the failure is reported as a video that was not watched to its
    // end.
    video.OnError ? video.OnError(code) : Notify(video.OnClose, false);
}

void OnInterstitialAdClose() {
    DevLog::Log("[HRM.IAA] OnInterstitialAdClose");
    Analytics::LogInterstitialClose("");
}

// Outside debugging only the close callback goes on to the bridge, and pending is left alone.
void DoShowRewardedVideoAd(std::string_view form, PendingVideo video) {
    DevLog::Log("[HRM.IAA] {}: {}", form, video.Label);
    if (!isDebugging) return KelvunoAdmanager::ShowAd(VideoType::Reward, std::move(video.OnClose));
    Init();
    // Must be filled before Show, since the close handler takes the label and callbacks from here.
    pending = std::move(video);
    fakeRewardedVideoAd->Show();
}

// Wraps a count callback as a close callback. The key is built now, so the label need not outlive
// the call. With 4 videos stored, a watched one reports 5 and a cancelled one adds 0 and reports
// 4.
CloseCallback Counting(const std::string& label, CountCallback onClose) {
    return [key = GetRewardedVideoCountPersistKey(label), onClose = std::move(onClose)](bool ended) {
        Notify(onClose, Prefs::AddInt(key, ended ? 1 : 0));
    };
}

void SetDebugging(bool debugging, std::string_view operation) {
    isDebugging = debugging;
    DevLog::Log("[HRM.IAA] {}: isDebugging = {}", operation, TrueOrFalse(isDebugging));
}

}  // namespace

void Init() {
    // The three fakes are made together, so the rewarded one stands for them all. Repeated calls,
    // also after debugging is switched off and on again, keep the existing ones.
    if (!isDebugging || fakeRewardedVideoAd) return;
    fakeRewardedVideoAd.emplace(FakeAdUnit).onClose = OnRewardedVideoClose;
    fakeRewardedVideoAd->onError = OnRewardedVideoError;
    fakeBannerAd.emplace(FakeAdUnit, BannerAdSize::MaxSizeBanner);
    fakeInterstitialAd.emplace(FakeAdUnit).onClose = OnInterstitialAdClose;
}

// Unlike DisableDebugging, this also destroys the fakes and both custom ad maps, so the next Init
// under debugging builds new ones.
void Shutdown() {
    isDebugging = false;
    pending = {};
    fakeRewardedVideoAd.reset();
    fakeInterstitialAd.reset();
    fakeBannerAd.reset();
    customAdMap.clear();
    fakeCustomAdMap.clear();
}

bool IsDebugging() {
    return isDebugging;
}

void EnableDebugging() {
    SetDebugging(true, "EnableDebugging");
}

void DisableDebugging() {
    SetDebugging(false, "DisableDebugging");
}

void ShowRewardedVideoAd(CloseCallback onClose, std::string label, std::string_view) {
    DoShowRewardedVideoAd("ShowRewardedVideoAd", {std::move(label), std::move(onClose)});
}

void ShowRewardedVideoAd(CloseCallback onClose, ErrorCallback onError, std::string label, std::string_view) {
    DoShowRewardedVideoAd("ShowRewardedVideoAd with onError",
                          {std::move(label), std::move(onClose), std::move(onError)});
}

void ShowRewardedVideoAdWithCount(CountCallback onClose, std::string label, std::string_view) {
    // The label is copied, not moved, because Counting reads it after the first field is set.
    DoShowRewardedVideoAd("ShowRewardedVideoAdWithCount", {label, Counting(label, std::move(onClose))});
}

void ShowRewardedVideoAdWithCount(CountCallback onClose, ErrorCallback onError, std::string label, std::string_view) {
    DoShowRewardedVideoAd("ShowRewardedVideoAdWithCount with onError",
                          {label, Counting(label, std::move(onClose)), std::move(onError)});
}

void ClearRewardedVideoCount(std::string_view label) {
    Prefs::Delete(GetRewardedVideoCountPersistKey(label));
}

void ShowInterstitialAd(const Action&, std::string_view) {
    KelvunoAdmanager::ShowAd(VideoType::Insert1);
}

// The size is ignored: the fake banner always has the size that Init gave it.
void ShowBannerAd(BannerAdSize) {
    if (!isDebugging) return KelvunoAdmanager::ShowAd(VideoType::Banner);
    Init();
    fakeBannerAd->Show();
}

void HideBannerAd() {
    if (!isDebugging) return KelvunoSDKListener::SetBannerShow(0);
    // Does not call Init, so hiding a banner that was never shown creates nothing.
    if (fakeBannerAd) fakeBannerAd->Hide();
}

void CreateCustomAd(const std::string& label, float x, float y) {
    DevLog::Log("[HRM.IAA] Create custom ad: {} ({:.2f}, {:.2f})", label, x, y);
    // The first label is the map key, and the rest are constructor arguments. An existing ad is
    // left as it is, so a second call with another position does not move it.
    if (Harrowmere::RemoteConfig::Instance().adIdConfig.FindCustomAd(label))
        CustomAdsInUse().try_emplace(label, label, x, y);
}

void ShowCustomAd(const std::string& label, float x, float y) {
    // This check also guards the lookup below: with a setting present, CreateCustomAd surely adds
    // the entry, and at() cannot throw.
    if (!Harrowmere::RemoteConfig::Instance().adIdConfig.FindCustomAd(label)) return;
    if (!CustomAdExists(label)) {
        DevLog::Log("No custom ad with label '{}', create one.", label);
        CreateCustomAd(label, x, y);
    }
    CustomAdsInUse().at(label).Show();
}

void HideCustomAd(const std::string& label) {
    if (CustomAdExists(label)) CustomAdsInUse().at(label).Hide();
}

// Covers both maps, since the flag may have changed while ads of the other mode were showing.
void HideAllCustomAds() {
    for (CustomAds* ads : {&customAdMap, &fakeCustomAdMap}) {
        for (auto& [label, ad] : *ads) ad.Hide();
    }
}

bool CustomAdExists(const std::string& label) {
    return CustomAdsInUse().contains(label);
}

void CreateRewardedVideoAd() {
    DevLog::Error("Kelvuno Create by android，Do not use Create Function");
}

void CreateInterstitialAd() {
    DevLog::Error("Kelvuno Create by android，Do not use Create Function, Just show");
}

void CreateBannerAd(BannerAdSize) {
    CreateInterstitialAd();
}

// False outside debugging, even while fakes from an earlier debugging spell still exist.
bool RewardedVideoAdExists() {
    return isDebugging && fakeRewardedVideoAd;
}

bool IsRewardedVideoError() {
    return RewardedVideoAdExists() && fakeRewardedVideoAd->IsError;
}

bool IsInterstitialAdError() {
    return isDebugging && fakeInterstitialAd && fakeInterstitialAd->IsError;
}

}  // namespace tolltown::IAA

// The front for ads. It needs no initialisation: ads go through the bridge to the phone's ad side, or, while
// debugging, are faked on the debug canvas.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace tolltown {

enum class BannerAdSize { MaxSizeBanner, MinSizeBanner };

namespace IAA {

/// The screen on which fake ads are laid out, in design points.
inline int ScreenWidth = 390;
inline int ScreenHeight = 844;

using CloseCallback = std::function<void(bool ended)>;
using CountCallback = std::function<void(int watchedSoFar)>;
using ErrorCallback = std::function<void(int code)>;

/// Creates the fake ads, when debugging.
void Init();
void Shutdown();  ///< Drops the fake ads and the pending video, and stops debugging.
bool IsDebugging();
void EnableDebugging();
void DisableDebugging();

/// One video is pending at a time: a new one replaces the callbacks of the last.
void ShowRewardedVideoAd(CloseCallback onClose, std::string label = {}, std::string_view unitIdLabel = {});
void ShowRewardedVideoAd(CloseCallback onClose, ErrorCallback onError, std::string label,
                         std::string_view unitIdLabel = {});

/// These count the videos watched under `label`, across restarts.
void ShowRewardedVideoAdWithCount(CountCallback onClose, std::string label, std::string_view unitIdLabel = {});
void ShowRewardedVideoAdWithCount(CountCallback onClose, ErrorCallback onError, std::string label,
                                  std::string_view unitIdLabel = {});
void ClearRewardedVideoCount(std::string_view label);

/// Always goes to the bridge, which does not report its closing.
void ShowInterstitialAd(const Action& onClose = {}, std::string_view label = {});

void ShowBannerAd(BannerAdSize size);
void HideBannerAd();

/// `x` and `y` are the pixel of the ad's top left corner. A label that the settings lack is ignored.
void CreateCustomAd(const std::string& label, float x, float y);
void ShowCustomAd(const std::string& label, float x, float y);
void HideCustomAd(const std::string& label);
void HideAllCustomAds();
bool CustomAdExists(const std::string& label);

/// The ad side makes its own ads, so these only complain.
void CreateRewardedVideoAd();
void CreateInterstitialAd();
void CreateBannerAd(BannerAdSize size);

inline constexpr bool IsRewardedVideoAvailable = true;
inline constexpr bool InterstitialAdExists = true;
inline constexpr bool BannerAdExists = true;
bool RewardedVideoAdExists();
bool IsRewardedVideoError();
bool IsInterstitialAdError();

}  // namespace IAA
}  // namespace tolltown

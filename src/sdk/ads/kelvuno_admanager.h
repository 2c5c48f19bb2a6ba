// What the rest of the system asks of the phone's ad side.
#pragma once

#include <functional>

namespace tolltown::KelvunoAdmanager {

enum class VideoType { ScreenOpen, Reward, Insert1, Insert2, FullScreen, MessageFlow, MessageFlow2, Banner };

/// The places in a game that may ask for ads.
enum class VideoPoint { chestProgress, freeTry, ticket, freeGold, levelPass, reborn, enter };

/// Names a percentage that the ad side may set.
enum class CustomEventID { AD_0, AD_1, AD_2, AD_3 };

using Callback = std::function<void(bool rewarded)>;

/// Only a rewarded video answers its callback.
void ShowAd(VideoType type, Callback callBack = {});
void DirectCallShowAd(Callback callBack);
void CloseMessageFlow();
void CloseMessageFlow2();
void CloseBanner();

/// Runs the gates that belong to `point`.
void TryShowAD(VideoPoint point);

/// Gates: each shows its ad with a set chance. The first shows an interstitial otherwise.
void ShowPercentAD0(const Callback& callBack = {});
void ShowPercentAD1(const Callback& callBack = {});
void ShowPercentAD2(const Callback& callBack = {});
void ShowPercentAD3(const Callback& callBack = {});

/// The percentage that the ad side has set and switched on, or else the default.
float JudgeCustomEventPercent(CustomEventID id, float defaultPercent);

}  // namespace tolltown::KelvunoAdmanager

/*
 * Turns requests for ads into calls on the listener, and decides by chance which of them go ahead.
 * A point in the game leads to one or two gates; each gate compares a random roll with a
 * percentage, taken from the listener's events or a default, and on success goes through ShowAd
 * like a direct request. No state is kept here: the percentages are looked up afresh at each gate.
 */
#include "sdk/ads/kelvuno_admanager.h"

#include "engine/core/text.h"
#include "engine/platform/random.h"
#include "sdk/ads/kelvuno_sdk_listener.h"
#include "sdk/utilities.h"

namespace tolltown::KelvunoAdmanager {
namespace {

using Listener = KelvunoSDKListener;

constexpr float AD0DefaultPercent = 20;
constexpr float AD1DefaultPercent = 30;
constexpr float AD2DefaultPercent = 50;
constexpr float AD3DefaultPercent = 30;

void Say(std::string_view message) {
    Log::Info("Kelvuno:{}", message);
}

void Refuse() {
    DevLog::Error("No Suit Type Here, do nothing");
}

// The initialisers fill this by position, so the order of the fields matters. The three texts
// serve only the log.
struct Gate {
    CustomEventID Id;
    float DefaultPercent;
    VideoType Shows;
    const char* RollText;
    const char* PercentText;
    const char* PassText;
};

// Returns whether the gate asked for its ad, so that the caller can choose a substitute.
bool TryGate(const Gate& gate, const Callback& callBack) {
    const float roll = Random.Range(0.001f, 100.0f);
    Say(fmt::format("{}{}", gate.RollText, roll));
    const float percent = JudgeCustomEventPercent(gate.Id, gate.DefaultPercent);
    Say(fmt::format("{}{}", gate.PercentText, percent));
    // Passes when the roll is at most the percentage: at 20, a roll of 18.5 passes and 20.5 fails.
    // Rolls start just above zero, so 0 never passes, and 100 always does.
    if (percent < roll) return false;
    Say(gate.PassText);
    ShowAd(gate.Shows, callBack);
    return true;
}

}  // namespace

// ScreenOpen only logs and calls nothing on the bridge. Every case returns, so Refuse is reached
// only by a value outside the enumeration.
void ShowAd(VideoType type, Callback callBack) {
    switch (type) {
        case VideoType::ScreenOpen: Say("开屏 展示"); return Say("不需要客户端调用，需要在andoid端配置，这里仅作提醒");
        case VideoType::Reward: Say("激励视频 展示"); return Listener::ShowRewardVideoAd(std::move(callBack));
        case VideoType::Insert1: Say("插屏1 展示"); return Listener::ShowInterstitialAd1();
        case VideoType::Insert2: Say("插屏2 展示"); return Listener::ShowInterstitialAd2();
        case VideoType::FullScreen: Say("全屏 展示"); return Listener::ShowFullVideoAd();
        case VideoType::MessageFlow: Say("信息流 展示"); return Listener::SetFeedShow(1);
        case VideoType::MessageFlow2: Say("信息流2 展示"); return Listener::SetFeed2Show(1);
        case VideoType::Banner: Say("Banner 展示"); return Listener::SetBannerShow(1);
    }
    Refuse();
}

void DirectCallShowAd(Callback callBack) {
    ShowAd(VideoType::Reward, std::move(callBack));
}

void CloseMessageFlow() {
    Listener::SetFeedShow(0);
}

void CloseMessageFlow2() {
    Listener::SetFeed2Show(0);
}

void CloseBanner() {
    Listener::SetBannerShow(0);
}

void TryShowAD(VideoPoint point) {
    // The two gates roll independently, so both ads, one or neither may be requested. At the
    // default 30 percent each, that is about 9, 42 and 49 percent of the calls.
    const auto interstitialThenFeed = [] {
        ShowPercentAD1();
        ShowPercentAD3();
    };
    switch (point) {
        case VideoPoint::chestProgress: Say("宝箱进度 调用"); return ShowPercentAD3();
        case VideoPoint::freeTry: Say("免费试用 调用"); return interstitialThenFeed();
        case VideoPoint::ticket: Say("兑换券 调用"); return interstitialThenFeed();
        case VideoPoint::freeGold: Say("免费金币 调用"); return interstitialThenFeed();
        case VideoPoint::levelPass: Say("通关 调用"); return ShowPercentAD0();
        case VideoPoint::reborn: Say("复活 调用"); return ShowPercentAD0();
        case VideoPoint::enter: Say("进入游戏 调用"); return ShowAd(VideoType::ScreenOpen);
    }
    Refuse();
}

// Always asks for exactly one ad. At the default 20, a roll of 12 requests the full-screen ad and
// a roll of 60 the first interstitial.
void ShowPercentAD0(const Callback& callBack) {
    const Gate gate{CustomEventID::AD_0, AD0DefaultPercent, VideoType::FullScreen,
                    "AD0计算概率",       "AD0自定义概率",   "概率满足展示全屏"};
    if (TryGate(gate, callBack)) return;
    Say("AD0概率满足展示插屏1");
    ShowAd(VideoType::Insert1, callBack);
}

void ShowPercentAD1(const Callback& callBack) {
    TryGate({CustomEventID::AD_1, AD1DefaultPercent, VideoType::Insert2,
             "AD1计算概率:", "AD1自定义概率:", "AD1概率满足展示插屏2"},
            callBack);
}

// Requests the same kind of ad as ShowPercentAD1, but under its own event and default.
void ShowPercentAD2(const Callback& callBack) {
    TryGate({CustomEventID::AD_2, AD2DefaultPercent, VideoType::Insert2, "AD2计算概率", "AD2自定义概率",
             "AD2概率满足展示插屏2"},
            callBack);
}

void ShowPercentAD3(const Callback& callBack) {
    TryGate({CustomEventID::AD_3, AD3DefaultPercent, VideoType::MessageFlow, "AD3计算概率", "AD3自定义概率",
             "概率满足展示信息流"},
            callBack);
}

// Falls back to the default when there is no listener, no such event, a switch that is off, or a
// value that does not parse. A value of "35" gives 35 only while its switch is on. The number is
// not clamped, so 150 passes every roll.
float JudgeCustomEventPercent(CustomEventID id, float defaultPercent) {
    const Listener::CustomEvent* event =
        Listener::Instance ? Listener::Instance->GetCustomDataWithEventID(id) : nullptr;
    if (!Listener::Instance) DevLog::Error("Can not found:KelvunoSDKListener");
    if (!event) return defaultPercent;
    const std::optional<float> percent = ParseFloat(event->eventValue);
    if (event->eventSwitch && percent) return *percent;
    // A switch that is on can only get here through a failed conversion, which decides the first
    // text.
    Say((event->eventSwitch ? "转化不成功:" : "开关未打开:") + event->ToString());
    return defaultPercent;
}

}  // namespace tolltown::KelvunoAdmanager

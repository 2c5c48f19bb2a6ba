/*
 * Shows ads through the ad SDK and surrounds rewarded videos with music, pacing and event logging.
 * A rewarded video stops the music first, and its close or error handler starts it again and
 * passes the result to the caller. Feed and full-screen ads go straight to the SDK.
 */
#include "monetisation/ads/ad_manager.h"

#include <array>

#include "monetisation/pacing/interstitial_interval_manager.h"
#include "sdk/ads/iaa.h"
#include "sdk/ads/kelvuno_admanager.h"
#include "sdk/utilities.h"
#include "shell/event_manager.h"
#include "shell/sound_manager.h"

namespace tolltown {
namespace {

using KelvunoAdmanager::VideoType;

// What takes several videos is reported by its seller, once it is paid in full.
bool IsPaidInSeveralVideos(const std::string& label) {
    constexpr std::array Packs{"超值礼包", "车辆礼包", "建设礼包", "商城礼包2", "商城礼包3"};
    constexpr std::array States{"堪萨斯州", "怀俄明州"};
    // A pack must match the whole label, while a state may stand anywhere in it.
    return std::ranges::count(Packs, label) > 0 ||
           std::ranges::any_of(States, [&](const char* state) { return label.find(state) != label.npos; });
}

}  // namespace

void AdManager::ShowRewardedVideo(const std::function<void(bool)>& callback, const std::string& label,
                                  const std::string& rewardLabel) {
    InterstitialIntervalManager::Instance->ResetInterval();
    EventManager::Instance->LogEvent("点击广告", label);
    SoundManager::Instance->StopBGM();
    DevLog::Log("[AdManager] 激励视频展示");

    // The answer may come after a scene reload, when whoever asked is gone.
    const Ref<AdManager> asker = this;
    // Captures copies, because the handlers can run after this call has returned and its reference
    // parameters are gone.
    const auto onClose = [=](bool watched) {
        DevLog::Log("[AdManager] 激励视频关闭");
        if (!asker) return;
        SoundManager::Instance->PlayBGM();
        // Reset a second time, so that the time spent on the video does not count towards the next
        // interstitial.
        InterstitialIntervalManager::Instance->ResetInterval();
        Notify(callback, watched);
        if (!IsPaidInSeveralVideos(label)) EventManager::Instance->LogEvent("广告观看完成", label, rewardLabel);
    };
    // An error is reported as not watched, whatever its code.
    const auto onError = [=](int) {
        if (!asker) return;
        SoundManager::Instance->PlayBGM();
        Notify(callback, false);
    };
    IAA::ShowRewardedVideoAd(onClose, onError, label);
}

void AdManager::ShowMessageFlow(int type) {
    DevLog::Log("信息流展示：{}", type);
    KelvunoAdmanager::ShowAd(type == 1 ? VideoType::MessageFlow2 : VideoType::MessageFlow);
}

void AdManager::CloseMessageFlow(int type) {
    DevLog::Log("信息流关闭：{}", type);
    type == 1 ? KelvunoAdmanager::CloseMessageFlow2() : KelvunoAdmanager::CloseMessageFlow();
}

void AdManager::ShowFullScreen() {
    DevLog::Log("[AdManager] 全屏视频展示");
    KelvunoAdmanager::ShowAd(VideoType::FullScreen);
}

}  // namespace tolltown

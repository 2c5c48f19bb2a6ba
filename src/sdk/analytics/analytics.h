#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/scene/routine.h"

namespace tolltown {

struct AnalyticEvent {
    std::string name;
    std::string data;  ///< A JSON object as text, or empty.
    std::int64_t createdAt = 0;

    void Fields(auto&& field) {
        field("name", name);
        field("data", data);
        field("createdAt", createdAt);
    }
};

/// The publisher's analytics. Every event is queued in the preferences; once Init() has run, the queue sends each as
/// one request to the log service. The game never initialises the SDK, so its records only wait.
class Analytics {
public:
    static constexpr int VeryHighLevel = 1000;

    static inline Event<> onBaseUrlChange;

    static void Init();
    static void Shutdown();  ///< Forgets this run's state; the queued events stay in the preferences.
    static const std::string& BaseUrl();
    static std::int64_t GetTimestamp();

    /// Records below this level are dropped.
    static void SetLogLevel(int level);
    static void EnableDebugging();
    static void DisableDebugging();

    /// A fixed event is queued under each of its names that is enabled; at first only the Chinese one.
    static void EnableChineseEventNames() { _logChineseEventName = true; }
    static void DisableChineseEventNames() { _logChineseEventName = false; }
    static void EnableEnglishEventNames() { _logEnglishEventName = true; }
    static void DisableEnglishEventNames() { _logEnglishEventName = false; }

    static void LogEvent(std::string_view name, int level);

    /// An object is the event's data. A text becomes its "label", and is always queued at level 0.
    static void LogEvent(std::string_view name, const Json& data, int level);

    /// Sends at once, past the queue, and does not try again.
    static void LogEventImmediately(std::string name, std::string data);

    /// Throws when the record did not arrive and should be sent again.
    static Routine<> Send(AnalyticEvent record);

    // The fixed events

    static void LogFirstSceneStart() { Fixed("首场景启动", "first-scene-start"); }
    static void LogActivation();  ///< Once per install.
    static void LogActive() { Fixed("活跃", "active"); }
    static void LogGameStart() { Fixed("进入游戏", "game-start"); }
    static void LogKeyBehaviour() { Fixed("关键行为", "key-behaviour"); }
    static void LogUserGuide(std::string_view label, int step);
    static void LogAnythingLevel(std::string_view label, int level);
    static void LogUIClick(std::string_view label) { Labelled("功能点击", "ui-click", label); }
    static void LogPlayTime(int duration);
    static void LogSessionDuration();

    static void LogLevelStart(int level);
    static void LogLevelQuit(int level) { LevelEnd("退出关卡", "level-quit", level); }
    static void LogLevelComplete(int level) { LevelEnd("关卡胜利", "level-complete", level); }
    static void LogLevelFail(int level) { LevelEnd("关卡失败", "level-fail", level); }
    static void LogLevelRevive(int level);
    static void LogLevelRestart(int level);
    static void LogLevelUseBooster(std::string_view label, int level);

    static void LogLoginRequest() { Fixed("请求登录", "login-request"); }
    static void LogLoginComplete(std::string_view data) { Labelled("登录完成", "login-complete", data, 0); }
    static void LogLoginFail(std::string_view serverResponse);
    static void LogDuplicatedUser(int count);
    static void LogTrackingSend(std::string_view type) { Labelled("直投上报", "tracking-send", type, 0); }
    static void LogTrackingResponse(std::string_view type) { Labelled("直投上报结果", "tracking-response", type, 0); }
    static void LogRemoteConfigLoadComplete() { Fixed("云控获取成功", "remote-conf-load-complete"); }
    static void LogRemoteConfigLoadFail() { Fixed("云控获取失败", "remote-conf-load-fail"); }

    static void LogRvRequest(std::string_view label) { Labelled("激励视频点击", "rv-request", label); }
    static void LogRvShow(std::string_view label) { Labelled("激励视频展示", "rv-show", label); }
    static void LogRvComplete(std::string_view label) { Labelled("激励视频完播", "rv-complete", label); }
    static void LogInterstitialShow(std::string_view label) { Labelled("插屏展示", "interstitial-show", label); }
    static void LogInterstitialClose(std::string_view label) { Labelled("插屏关闭", "interstitial-close", label); }

    static void LogShareRequest(std::string_view label);
    static void LogShareComplete(std::string_view label);
    static void LogAddDesktopClick() { Fixed("点击加桌", "shortcut-click"); }
    static void LogAddDesktopSuccess() { Fixed("加桌成功", "shortcut-success"); }
    static void LogDesktopEnter() { Fixed("通过加桌进入", "shortcut-enter"); }
    static void LogAddFavoriteClick() { Fixed("点击收藏", "favorite-click"); }
    static void LogAddFavoriteSuccess() { Fixed("收藏游戏成功", "favorite-success"); }
    static void LogFavoriteEnter() { Fixed("通过收藏进入", "favorite-enter"); }
    static void LogFollowComplete() { Fixed("关注官方账号成功", "add-favorite-complete"); }
    static void LogSidebarShow() { Fixed("侧边栏展示", "sidebar-show"); }
    static void LogSidebarClaimReward() { Fixed("侧边栏领取奖励", "sidebar-claim-reward"); }

private:
    static void Fixed(std::string_view chinese, std::string_view english);
    static void Fixed(std::string_view chinese, std::string_view english, const Json& data, int level = VeryHighLevel);
    static void Labelled(std::string_view chinese, std::string_view english, std::string_view label,
                         int level = VeryHighLevel);
    static void LabelledInChinese(std::string_view chinese, std::string_view english, std::string_view label,
                                  int level);
    static void LevelEnd(std::string_view chinese, std::string_view english, int level);

    static inline bool _logChineseEventName = true;
    static inline bool _logEnglishEventName = false;
    static inline double _levelStartSecond = 0;
};

}  // namespace tolltown

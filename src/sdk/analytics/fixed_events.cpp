// The events that Analytics knows by name.

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "sdk/analytics/analytics.h"

namespace tolltown {

void Analytics::Fixed(std::string_view chinese, std::string_view english) {
    // The null data ends up as an empty string in the record, and the level defaults to
    // VeryHighLevel.
    Fixed(chinese, english, nullptr);
}

void Analytics::Fixed(std::string_view chinese, std::string_view english, const Json& data, int level) {
    // The two switches are independent: with both on, the event is queued twice, and with both
    // off, not at all.
    if (_logChineseEventName) LogEvent(chinese, data, level);
    if (_logEnglishEventName) LogEvent(english, data, level);
}

void Analytics::Labelled(std::string_view chinese, std::string_view english, std::string_view label, int level) {
    // The braces build a JSON object, so LogEvent keeps the given level. Passing the bare text
    // would force level 0.
    Fixed(chinese, english, {{"label", label}}, level);
}

void Analytics::LabelledInChinese(std::string_view chinese, std::string_view english, std::string_view label,
                                  int level) {
    // Only the Chinese event carries the label and the given level. The English one has no data
    // and is queued at VeryHighLevel.
    if (_logChineseEventName) LogEvent(chinese, {{"label", label}}, level);
    if (_logEnglishEventName) LogEvent(english, VeryHighLevel);
}

void Analytics::LevelEnd(std::string_view chinese, std::string_view english, int level) {
    // Measures from the latest LogLevelStart: a start at 12.5 and an end at 75.5 give 63 seconds.
    // Revives and restarts do not move the start, and without any start the time counts from 0.
    Fixed(chinese, english, {{"level", level}, {"duration", ToInt(Time::UnscaledNow() - _levelStartSecond)}});
}

void Analytics::LogActivation() {
    constexpr const char* KeyActivationLogged = "Analytics.ActivationLogged";
    if (Prefs::GetFlag(KeyActivationLogged)) return;
    // The flag is stored before the event is queued, so later calls and later launches return
    // above.
    Prefs::SetFlag(KeyActivationLogged, true);
    Fixed("激活", "activation");
}

void Analytics::LogUserGuide(std::string_view label, int step) {
    Fixed("新手引导", "user-guide", {{"label", label}, {"step", step}});
}

void Analytics::LogAnythingLevel(std::string_view label, int level) {
    Fixed("等级数据", "level-anything", {{"label", label}, {"level", level}});
}

void Analytics::LogPlayTime(int duration) {
    Fixed("在线时长", "play-time", {{"duration", duration}});
}

void Analytics::LogSessionDuration() {
    const std::string seconds = FormatFixed(Time::UnscaledNow(), 2);
    // The Chinese event bypasses the queue and carries the bare number as its data. The English
    // one is queued at level 0, where LogEvent wraps the number as a "label".
    if (_logChineseEventName) LogEventImmediately("时长", seconds);
    if (_logEnglishEventName) LogEvent("session-duration", seconds, 0);
}

void Analytics::LogLevelStart(int level) {
    // LevelEnd subtracts this from the time at which the level is quit, won or lost.
    _levelStartSecond = Time::UnscaledNow();
    Fixed("开始关卡", "level-start", {{"level", level}});
}

void Analytics::LogLevelRevive(int level) {
    Fixed("关卡复活", "level-revive", {{"level", level}});
}

void Analytics::LogLevelRestart(int level) {
    Fixed("关卡重试", "level-restart", {{"level", level}});
}

void Analytics::LogLevelUseBooster(std::string_view label, int level) {
    Fixed("关卡使用道具", "level-use-booster", {{"label", label}, {"level", level}});
}

void Analytics::LogLoginFail(std::string_view serverResponse) {
    LabelledInChinese("登录失败", "login-fail", serverResponse, 0);
}

void Analytics::LogDuplicatedUser(int count) {
    // The count is part of the event's name and not of its data: 3 gives "duplicated-user-3".
    Fixed(fmt::format("重复用户-{}", count), fmt::format("duplicated-user-{}", count));
}

void Analytics::LogShareRequest(std::string_view label) {
    LabelledInChinese("点击分享", "share-request", label, VeryHighLevel);
}

void Analytics::LogShareComplete(std::string_view label) {
    LabelledInChinese("分享成功", "share-complete", label, VeryHighLevel);
}

}  // namespace tolltown

/*
 * Sends named calls to the ad side and handles the texts that come back. A rewarded video leaves
 * its callback in a static slot, and a later video event takes it out and answers it. Separately,
 * the ad side delivers a list of events, kept by id, from which the percentages for the gates are
 * read. Until that list arrives lookups return null, and each new list replaces the last one
 * whole.
 */
#include "sdk/ads/kelvuno_sdk_listener.h"

#include <array>

#include "engine/core/text.h"
#include "sdk/ads/ad_side_stand_in.h"
#include "sdk/utilities.h"

namespace tolltown {
namespace {

// The position of a name is its VideoType value: "Insert2" is at index 3, as in the enumeration.
// Reordering either one alone would misread events.
constexpr std::array KindNames{"ScreenOpen", "Reward",      "Insert1",      "Insert2",
                               "FullScreen", "MessageFlow", "MessageFlow2", "Banner"};
// Must follow the order of ADStateCode in the same way.
constexpr std::array StateNames{"onAdShow", "onAdFailed", "onAdReady", "onAdClick", "onAdDismissed", "onAdReward"};

// Wraps the list because the JSON holds it under the key "customEvents".
struct CustomEvents {
    std::vector<KelvunoSDKListener::CustomEvent> customEvents;

    void Fields(auto&& field) { field("customEvents", customEvents); }
};

void DebugLog(std::string_view methodName, std::string_view message, bool isError = false) {
    const std::string line = fmt::format("[KelvunoSDK] {}:{}", methodName, message);
    isError ? DevLog::Error("{}", line) : DevLog::Log("{}", line);
}

// Finds the exact name, case included, and casts its index to Enum. An unknown name is logged and
// gives none.
template <class Enum>
std::optional<Enum> ParseName(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<Enum>(found - names.begin());
    DebugLog("OnVideoEvent", name + "Cannot convert to enum", true);
    return std::nullopt;
}

}  // namespace

void KelvunoCallAndroid::CallStatic(std::string_view method, std::optional<int>) {
    if (!AdSideStandIn::Instance) return DebugLog(method, "there is no ad side to call", true);
    AdSideStandIn::Instance->Receive(method);
}

std::string KelvunoSDKListener::CustomEvent::ToString() const {
    return fmt::format("eventSwitch:{}-eventId:{}-eventValue:{}", TrueOrFalse(eventSwitch), eventId, eventValue);
}

void KelvunoSDKListener::OnCreate() {
    Owner().Name = "KelvunoSDKListener";
    Owner().MakePersistent();
}

void KelvunoSDKListener::Call(std::string_view method, std::optional<int> argument) {
    DebugLog(method, argument ? fmt::format("called:{}", *argument) : "called");
    KelvunoCallAndroid::CallStatic(method, argument);
}

// The slot is static, so a video can be requested without a listener object.
void KelvunoSDKListener::ShowRewardVideoAd(KelvunoAdmanager::Callback callBack) {
    Call("ShowRewardVideoAd");
    _rewardOnAdRewardAction = std::move(callBack);
}

void KelvunoSDKListener::OnVideoEvent(std::string_view kindDashState) {
    using KelvunoAdmanager::VideoType;
    DebugLog("OnVideoEvent", kindDashState);
    const std::vector<std::string> words = Split(kindDashState, '-');
    // Malformed text and unknown names return before the slot is emptied, so the callback goes on
    // waiting. Words after the second are ignored.
    if (words.size() < 2) return DebugLog("OnVideoEvent", "Data Error", true);
    const auto kind = ParseName<VideoType>(KindNames, words[0]);
    // The state is parsed only after a valid kind, so a bad event logs one naming error, not two.
    const auto state = kind ? ParseName<ADStateCode>(StateNames, words[1]) : std::nullopt;
    if (!state) return;

    // "Reward-onAdReward" gives true; "Reward-onAdDismissed" gives false and still uses up the
    // callback.
    const bool rewarded = kind == VideoType::Reward && state == ADStateCode::onAdReward;
    DebugLog("OnVideoEvent",
             fmt::format("type:{} ; adStateCode: {} isTrue: {}", words[0], words[1], TrueOrFalse(rewarded)));
    // Taken before it runs, since it may start the next video.
    Notify(std::exchange(_rewardOnAdRewardAction, {}), rewarded);
}

// The pointer leads into the map, so it must not be kept beyond the next successful delivery,
// which clears the map.
const KelvunoSDKListener::CustomEvent* KelvunoSDKListener::GetCustomDataWithEventID(
    KelvunoAdmanager::CustomEventID id) const {
    constexpr const char* Method = "GetCustomDataWithEventID";
    // Relies on the enumerators counting up from 0: AD_2 has the value 2 and so looks up "AD_2".
    const std::string name = fmt::format("AD_{}", static_cast<int>(id));
    const auto entry = _eventsById.find(name);
    if (entry == _eventsById.end()) {
        // The flag only picks the message: an id missing from what was fetched, or no answer yet.
        DebugLog(Method, _customDataInited ? "拉取失败或输入id不存在：" + name : "还未完成初始化");
        return nullptr;
    }
    DebugLog(Method, "返回事件:" + entry->second.ToString());
    return &entry->second;
}

void KelvunoSDKListener::OnRequestCustomDataSucceed(std::string_view json) {
    constexpr const char* Method = "OnRequestCustomDataSucceed";
    DebugLog(Method, json);
    const std::optional<CustomEvents> parsed = ParseRecord<CustomEvents>(json);
    if (!parsed) DebugLog(Method, "the text is not a list of events", true);
    // Text that does not parse counts as an empty list, so the old events are still cleared and
    // the gates return to their defaults.
    const std::vector<CustomEvent> events = parsed.value_or(CustomEvents{}).customEvents;
    DebugLog(Method, fmt::format("CustomDataList Count:{}", events.size()));

    _eventsById.clear();
    for (const CustomEvent& event : events) {
        DebugLog(Method, event.ToString());
        // The second member is true for a new key. For a repeated id it is false, and the later
        // event has already replaced the earlier one.
        if (_eventsById.insert_or_assign(event.eventId, event).second) continue;
        DebugLog(Method, "eventId_eventData already has key:" + event.eventId + " override this value");
    }
    _customDataInited = true;
}

void KelvunoSDKListener::OnRequestCustomDataFailed(std::string_view json) {
    DebugLog("OnRequestCustomDataFailed", json);
    // Marks that an answer came, not that there is data. Events from an earlier success stay in
    // use.
    _customDataInited = true;
}

}  // namespace tolltown

/*
 * Turns game events into timestamped records, queues them and sends each as one GET request. Every
 * request starts with the shared baseUrl, which is rebuilt from baseParams whenever HRM reports a
 * new piece of the player's identity. LogEvent feeds the queue, and the queue calls back into
 * Send; LogEventImmediately reaches Send directly. Events may be logged before Init, but they are
 * sent only after it has built the URL and started the queue.
 */
#include "sdk/analytics/analytics.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "sdk/analytics/remote_message_queue.h"
#include "sdk/hrm.h"
#include "sdk/web/http.h"
#include "sdk/web/remote_config.h"

namespace tolltown {
namespace {

// Splits the outcomes of Send: a 503 throws and leaves the record in the queue, while a 404
// returns normally and lets the queue remove it.
constexpr int FirstServerErrorStatus = 500;

bool isInitialized = false;
bool enableDebugging = false;
Json baseParams;  // Keys keep the place at which they were first set.
std::string baseUrl;

RemoteMessageQueue<AnalyticEvent>& MessageQueue() {
    // Built on first use, with minimum level 0. Events logged before Init sets the configured
    // level are therefore filtered against 0.
    static RemoteMessageQueue<AnalyticEvent> queue("[Analytics]", Analytics::Send, 0, /*isPersisted=*/true);
    return queue;
}

void UpdateBaseUrl() {
    baseUrl = Harrowmere::RemoteConfig::Instance().LogStoreUrl() + "?version=1.4.0&APIVersion=0.6.0";
    for (const auto& parameter : baseParams.items()) {
        // Each value is read as a string, which is why Init stores the day count through
        // std::to_string.
        baseUrl += "&" + parameter.key() + "=" + Http::QueryValue(parameter.value().get<std::string>());
    }
    // Fired last, so that a listener calling BaseUrl() sees the finished address.
    Analytics::onBaseUrlChange.Fire();
}

void FollowIdentity(Lifetime owner) {
    // Pairs a setter with a rebuild of the URL, so no identity change can be left out of later
    // requests. The returned callback holds a copy of the function pointer and stays valid after
    // FollowIdentity has returned.
    const auto thenUpdate = [](void (*set)()) {
        return [set] {
            set();
            UpdateBaseUrl();
        };
    };
    HRM::OnGetOpenId(owner, thenUpdate([] { baseParams["openId"] = HRM::OpenId(); }));
    HRM::OnGetHarrowId(owner, thenUpdate([] {
                           for (const char* key : {"channel", "harrowId"}) baseParams[key] = HRM::HarrowId();
                       }));
    HRM::OnGetClickId(owner, thenUpdate([] { baseParams["clickId"] = HRM::ClickId(); }));
    HRM::OnGetOS(owner, thenUpdate([] {
                     // The list follows the numeric order of the OS enum; at() throws for a value
                     // outside it.
                     baseParams["os"] =
                         std::array{"unknown", "android", "ios", "windows", "mac"}.at(static_cast<int>(HRM::OS()));
                 }));
    HRM::OnGetUserSource(owner, thenUpdate([] {
                             // An unknown source leaves "engine" as it was, absent or set earlier.
                             // The URL is still rebuilt afterwards.
                             if (HRM::UserSource() == UserSourceEnum::Unknown) return;
                             baseParams["engine"] = HRM::UserSource() == UserSourceEnum::Advertisement ? "zt" : "na";
                         }));
}

// Runs detached, so no caller could receive an exception; a failure ends here as a warning. The
// record is taken by value because the coroutine can outlive the call that started it.
Routine<> SendOnce(AnalyticEvent record) {
    try {
        Routine<> delivery = Analytics::Send(record);
        co_await delivery;
    } catch (const std::exception& failure) {
        DevLog::Warn("[Analytics] Failed to send {}: {}", record.name, failure.what());
    }
}

/// Reports the time played at every full minute.
class PlayDurationReporter : public Component {
public:
    void Update() override {
        const int seconds = ToInt(Time::UnscaledNow());
        // Update runs many times within one second. At second 60 the first call swaps 0 for 60 and
        // reports; the following calls find 60 already stored and stay silent. The initial 0 also
        // prevents a report at second 0.
        if (seconds % 60 == 0 && std::exchange(_lastReportTime, seconds) != seconds) Analytics::LogPlayTime(seconds);
    }

private:
    int _lastReportTime = 0;
};

/// Reports the length of the run as the app ends.
class SessionDurationReporter : public Component {
public:
    void OnDestroy() override { Analytics::LogSessionDuration(); }
};

}  // namespace

void Analytics::Init() {
    if (isInitialized) return;
    SetLogLevel(Harrowmere::RemoteConfig::Instance().logLevel);
    baseParams = {{"sdkVer", HRM::Version},
                  {"appid", HRM::AppId()},
                  {"cversion", HRM::AppVersion()},
                  {"appVersion", HRM::AppVersion()},
                  {"playerId", StoredGuid("Analytics.PlayerId")},
                  {"sessionId", NewGuid()},
                  {"loginDays", std::to_string(HRM::LoginDays())}};
    // Comes after the assignment to baseParams, which replaces the whole object and would wipe out
    // anything these callbacks had added.
    FollowIdentity(Scene::PersistentRoot());
    // Has to precede StartSending, since Send puts baseUrl at the front of every request.
    UpdateBaseUrl();
    MessageQueue().StartSending();

    Scene::PersistentRoot().AddChild("SessionDurationReporter").Add<SessionDurationReporter>();
    Scene::PersistentRoot().AddChild("PlayDurationReporter").Add<PlayDurationReporter>();
    LogFirstSceneStart();
    LogActivation();
    LogActive();
    isInitialized = true;
}

void Analytics::Shutdown() {
    isInitialized = enableDebugging = false;
    baseParams = {};
    baseUrl.clear();
    MessageQueue().Forget();
    onBaseUrlChange = {};
    _levelStartSecond = 0;
    _logChineseEventName = true;
    _logEnglishEventName = false;
}

const std::string& Analytics::BaseUrl() {
    return baseUrl;
}

std::int64_t Analytics::GetTimestamp() {
    return HRM::GetTimestamp();
}

void Analytics::SetLogLevel(int level) {
    MessageQueue().MinLevel = level;
}

void Analytics::EnableDebugging() {
    enableDebugging = true;
    MessageQueue().EnableDebugging();
}

void Analytics::DisableDebugging() {
    enableDebugging = false;
    MessageQueue().DisableDebugging();
}

void Analytics::LogEvent(std::string_view name, int level) {
    LogEvent(name, nullptr, level);
}

void Analytics::LogEvent(std::string_view name, const Json& data, int level) {
    const bool labelled = data.is_string();
    // A text is logged as it stands, null becomes an empty string, and other data is turned into
    // JSON text.
    const std::string given = labelled ? data.get<std::string>() : data.is_null() ? "" : ToText(data);
    if (enableDebugging) DevLog::Log("[Analytics] LogEvent {}{}{}", name, given.empty() ? "" : " ", given);
    // The text abc is stored as {"label":"abc"}, so the queued data is still a JSON object.
    const std::string stored = labelled ? ToText(Json{{"label", data}}) : given;
    // The timestamp is taken here and not on delivery, so a record that waits in the queue keeps
    // the time of its event.
    MessageQueue().Enqueue({std::string(name), stored, GetTimestamp()}, labelled ? 0 : level);
}

void Analytics::LogEventImmediately(std::string name, std::string data) {
    StartDetached(SendOnce({std::move(name), std::move(data), GetTimestamp()}));
}

Routine<> Analytics::Send(AnalyticEvent record) {
    // The base URL is read at sending time: a record queued before the open id was known still
    // goes out with it once it has been set. Name and data are escaped because they can hold
    // characters that have a meaning in a URL.
    auto request =
        Http::GetAsync<std::string>(fmt::format("{}&createdAt={}&event={}&data={}", baseUrl, record.createdAt,
                                                Http::QueryValue(record.name), Http::QueryValue(record.data)));
    const HttpResponse<std::string> response = co_await request;
    // A record that the service refuses with a 4xx would be refused for ever, so it counts as delivered.
    if (response.error || response.statusCode >= FirstServerErrorStatus) throw std::runtime_error(*response.Failure());
}

}  // namespace tolltown

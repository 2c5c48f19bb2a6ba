/*
 * Holds host behaviour built on preferences and web requests: counting login days, logging in from
 * stored data, and reporting and counting shares. The share methods start coroutines and return at
 * once; results arrive later in fields and callbacks. Their arguments are passed by value and
 * moved along, because the coroutines can outlive the caller's variables.
 */
#include "sdk/host/abstract_implementation.h"

#include <array>
#include <charconv>

#include "engine/storage/prefs.h"
#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/web/endpoints.h"
#include "sdk/web/http.h"
#include "sdk/web/remote_config.h"

namespace tolltown {

std::string_view NameOf(UserSourceEnum source) {
    // The names follow the numeric order of the enum, and at() throws for a value beyond them. The
    // returned view points to a string literal, so it stays valid after the temporary array is
    // gone.
    return std::array{"Unknown", "Natural", "Advertisement"}.at(static_cast<int>(source));
}

std::string_view NameOf(RuntimeHost host) {
    return std::array{"Debugging", "Wx", "Stark", "Kwai"}.at(static_cast<int>(host));
}

std::string_view NameOf(RuntimeOS os) {
    return std::array{"Unknown", "Android", "Ios", "Windows", "Mac"}.at(static_cast<int>(os));
}

std::string_view NameOf(RuntimeEnv env) {
    return std::array{"Develop", "Trial", "Release"}.at(static_cast<int>(env));
}

namespace Impl {
namespace {

struct ShareQuery {
    std::string from;  ///< The open id of whoever shared.

    void Fields(auto&& field) { field("from", from); }
};

struct ShareCountResponse {
    int daily = 0;
    int lifeTime = 0;

    void Fields(auto&& field) {
        field("daily", daily);
        field("lifeTime", lifeTime);
    }
};

std::string ShareCountUrl() {
    return Endpoints::StorageHost() + "/share-count";
}

std::string ShortDate(DateTime time) {
    const DateParts date = ToParts(time);
    // The padding gives month 3 and day 5 as "-03-05", the fixed form to which SetupLoginDays
    // appends a time before parsing.
    return fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day);
}

// Older builds stored Unix seconds, and counted days in the publisher's time zone.
void MigrateFirstLoginDay() {
    constexpr std::chrono::seconds PublisherZone{28800};
    const std::string old = Prefs::GetString(AbstractImplementation::OldKeyFistLoginDay);
    // A day already stored under the new key wins over the old value.
    if (old.empty() || !Prefs::GetString(AbstractImplementation::KeyFistLoginDay).empty()) return;
    // Deleted before it is parsed, so an unreadable value is not tried again at the next launch.
    Prefs::Delete(AbstractImplementation::OldKeyFistLoginDay);
    std::uint32_t seconds = 0;
    const auto [end, error] = std::from_chars(old.data(), old.data() + old.size(), seconds);
    // The whole text has to be a number that fits 32 bits: "12x" stops at the x and is rejected.
    // With no new key written, SetupLoginDays then starts from today.
    if (error != std::errc{} || end != old.data() + old.size()) return;
    // The zone is added before the day is cut out. 72000 seconds is 20:00 on day 0 in UTC; adding
    // 28800 gives 100800, which is past 86400 and so falls on day 1.
    Prefs::SetString(AbstractImplementation::KeyFistLoginDay,
                     ShortDate(DateTime(std::chrono::seconds(seconds) + PublisherZone)));
}

}  // namespace

void AbstractImplementation::SetupLoginDays() {
    using std::chrono::days;
    MigrateFirstLoginDay();
    // Cutting off the time of day makes the count below depend on calendar days and not on the
    // hour of the first login.
    const DateTime today = std::chrono::floor<days>(Clock::Now());
    // A missing or unreadable day falls back to today, and the next line stores the result, so
    // later launches count from it.
    FirstLoginDay = ParseDateTime(Prefs::GetString(KeyFistLoginDay) + "T00:00:00").value_or(today);
    Prefs::SetString(KeyFistLoginDay, ShortDate(FirstLoginDay));
    // The first day counts as 0; a launch three dates later gives 3.
    LoginDays = std::chrono::duration_cast<days>(today - FirstLoginDay).count();
    DevLog::Log("[HRM] SetupLoginDays: {} {}", ShortDate(FirstLoginDay), LoginDays);
}

bool AbstractImplementation::LoginLocally(bool forceLoginOnce) {
    const bool forceLogin = Harrowmere::RemoteConfig::Instance().forceLogin;
    DevLog::Log("[HRM] LoginLocally: ForceLogin = {}", TrueOrFalse(forceLogin));
    // False means that nobody was logged in here. The argument forces that for one call, the
    // remote setting for every call.
    if (forceLoginOnce || forceLogin) return false;
    IsActivationReported = Prefs::GetFlag(KeyIsActivationReported);
    if (!IsActivationReported) return false;
    IsConversionReported = Prefs::GetFlag(KeyIsConversionReported);
    // A local login needs both reports done earlier and a stored open id. The two flags keep the
    // values read so far even when the method returns false.
    if (!IsConversionReported || Prefs::GetString(KeyOpenId).empty()) return false;

    Analytics::LogLoginComplete("local");
    HRM::SetOpenId(Prefs::GetString(KeyOpenId));
    HRM::SetSessionKey(Prefs::GetString(KeySessionKey));
    DevLog::Log("[HRM] The open id came from the preferences; the login is skipped.");
    return true;
}

void AbstractImplementation::ReportEnterFromShare(std::string shareQuery) {
    CoroutineRunner::StartCoroutine(SendShareEntry(std::move(shareQuery)));
}

Routine<> AbstractImplementation::SendShareEntry(std::string shareQuery) {
    DevLog::Log("[HRM] Reporting enter from share though api.");
    const std::optional<ShareQuery> query = ParseRecord<ShareQuery>(shareQuery);
    if (!query) co_return DevLog::Log("[HRM] Bad share query: {}", shareQuery);
    // Opening one's own share must not raise one's own count, so nothing is sent.
    if (query->from == OpenId.Value) {
        co_return DevLog::Log("[HRM] ReportEnterFromShare: this share is created by current user, doing nothing.");
    }
    const Json payload{{"appId", AppId}, {"openId", OpenId.Value}, {"from", query->from}};
    auto request = Http::PostAsync<ApiResponse>(ShareCountUrl(), Http::HeadersJson, ToText(payload));
    const auto response = co_await request;
    if (const auto failure = ApiFailure(response)) {
        co_return DevLog::Warn("[HRM] Failed to report share enter: {}, {}", query->from, *failure);
    }
    DevLog::Log("[HRM] Share enter reported: {}", query->from);
}

void AbstractImplementation::GetShareCount(Action onSuccess, Action onFail) {
    CoroutineRunner::StartCoroutine(FetchShareCount(std::move(onSuccess), std::move(onFail)));
}

Routine<> AbstractImplementation::FetchShareCount(Action onSuccess, Action onFail) {
    auto request = Http::GetAsync<ApiDataResponse<ShareCountResponse>>(
        fmt::format("{}?appId={}&openId={}", ShareCountUrl(), Http::QueryValue(AppId), Http::QueryValue(OpenId.Value)));
    const auto response = co_await request;
    const std::string record = response.data ? JsonExtension::Serialize(*response.data) : "";
    // The order matters: response.data is dereferenced only after ApiFailure has found nothing
    // wrong.
    if (ApiFailure(response) || !response.data->data) {
        DevLog::Warn("[HRM] Failed to get share count: {}", record);
        co_return Notify(onFail);
    }
    DevLog::Log("[HRM] Got share count: {}", record);
    // Both counts are stored before onSuccess runs, so the callback can read them. After a failure
    // they keep their earlier values.
    DailyShareCount = response.data->data->daily;
    LifeTimeShareCount = response.data->data->lifeTime;
    Notify(onSuccess);
}

Routine<bool> AbstractImplementation::SubscribeMessage(std::vector<std::string> templateIds) {
    // Appends without looking for duplicates, which do not matter because IsMessageSubscribed only
    // asks whether an id is present.
    std::ranges::move(templateIds, std::back_inserter(_subscribedMessages));
    co_return true;
}

Routine<bool> AbstractImplementation::IsMessageSubscribed(std::vector<std::string> templateIds) {
    // One matching id is enough for true; an empty request gives false.
    co_return std::ranges::find_first_of(templateIds, _subscribedMessages) != templateIds.end();
}

}  // namespace Impl
}  // namespace tolltown

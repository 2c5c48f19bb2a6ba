/*
 * Saves and loads texts over HTTP at an address made of the app id, the open id and the key. The
 * public functions start a routine on the shared runner, which checks the address, awaits the
 * answer and calls one callback. Every failure goes through Fail, which logs it before telling the
 * caller.
 */
#include "sdk/web/cloud_storage.h"

#include "sdk/hrm.h"
#include "sdk/web/endpoints.h"
#include "sdk/web/http.h"

namespace tolltown::CloudStorage {
namespace {

constexpr const char* UnusableName = "the app id, open id and key must not be empty, \".\" or \"..\"";

using LoadResponse = ApiDataResponse<std::string>;

std::optional<std::string> AddressOf(const std::string& key) {
    std::string url = Endpoints::StorageHost() + "/newstorage";
    for (const std::string& segment : {HRM::AppId(), HRM::OpenId(), key}) {
        // Dot segments are resolved away in a URL, and escaping does not change them: a key of
        // ".." would address the level above the user's values.
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        url += "/" + EscapeForUrl(segment);
    }
    return url;
}

void Fail(std::string_view what, std::string_view why, const Action& onFail) {
    DevLog::Error("[CloudStorage] {} failed: {}", what, why);
    Notify(onFail);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine<> SaveRoutine(std::string key, std::string data, Action onSuccess, Action onFail) {
    const std::optional<std::string> url = AddressOf(key);
    if (!url) co_return Fail("Save", UnusableName, onFail);
    DevLog::Log("[CloudStorage] Save\nURL: {}\nPayload: {}", ForLog(*url), ForLog(data));
    auto request = Http::PostAsync<ApiResponse>(*url, Http::HeadersJson, data);
    const auto response = co_await request;
    if (const auto failure = ApiFailure(response)) co_return Fail("Save", *failure, onFail);
    DevLog::Log("[CloudStorage] Save succeeded.");
    Notify(onSuccess);
}

Routine<> LoadRoutine(std::string key, std::function<void(const std::string&)> onSuccess, Action onFail) {
    DevLog::Log("[CloudStorage] Load: {} {}", HRM::AppId(), HRM::OpenId());
    const std::optional<std::string> url = AddressOf(key);
    if (!url) co_return Fail("Load", UnusableName, onFail);
    auto request = Http::GetAsync<LoadResponse>(*url);
    const auto response = co_await request;
    if (const auto failure = ApiFailure(response)) co_return Fail("Load", *failure, onFail);
    // A successful answer may still lack the text. That counts as a failure, so onSuccess always
    // receives a string, though it may be empty.
    if (!response.data->data) co_return Fail("Load", "the answer holds no text", onFail);
    DevLog::Log("[CloudStorage] Load succeeded.");
    Notify(onSuccess, *response.data->data);
}

}  // namespace

void Save(std::string key, std::string data, Action onSuccess, Action onFail) {
    // The shared runner keeps the request going after the caller's component is destroyed, so
    // whatever the callbacks capture must live until the answer comes.
    CoroutineRunner::StartCoroutine(
        SaveRoutine(std::move(key), std::move(data), std::move(onSuccess), std::move(onFail)));
}

void LoadString(std::string key, std::function<void(const std::string&)> onSuccess, Action onFail) {
    CoroutineRunner::StartCoroutine(LoadRoutine(std::move(key), std::move(onSuccess), std::move(onFail)));
}

}  // namespace tolltown::CloudStorage

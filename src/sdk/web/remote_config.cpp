/*
 * Builds the settings object from the shipped JSON file and replaces most of it with a document
 * fetched from the project group's hosts. Load tries the hosts in turn through LoadFrom, which
 * hands a received body to Apply; Apply parses it into a fresh object and Copy moves that over
 * this one. The custom getters read a map that Apply fills, so before then they return their
 * defaults.
 */
#include "sdk/web/remote_config.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/storage/content.h"
#include "sdk/analytics/analytics.h"
#include "sdk/web/endpoints.h"
#include "sdk/web/http.h"

namespace tolltown::Harrowmere {
namespace {

std::string DocumentUrl(const std::string& host, const std::string& appId) {
    return host + "/RemoteConfig/" + EscapeForUrl(appId) + ".json";
}

// Walks the fields by name. A name the file lacks keeps its member initialiser, while one that is
// present with the wrong type is reported through Fail.
RemoteConfig LoadAuthored() {
    const Content file = Content::Load("sdk/RemoteConfig.json");
    RemoteConfig settings;
    settings.Fields([&](const char* name, auto& field) {
        if (file.Has(name) && !FromJson(file[name].Raw(), field)) file[name].Fail("has the wrong type");
    });
    return settings;
}

}  // namespace

const RemoteConfig::CustomAdIdConfig* RemoteConfig::AdIdConfig::FindCustomAd(std::string_view label) const {
    const auto found = std::ranges::find(customAdIds, label, &CustomAdIdConfig::label);
    return found == customAdIds.end() ? nullptr : &*found;
}

RemoteConfig& RemoteConfig::Instance() {
    // Built on the first call and kept for the rest of the run, so the file is read here once.
    // Authored() reads it anew and is untouched by what Load changes.
    static RemoteConfig instance = LoadAuthored();
    return instance;
}

RemoteConfig RemoteConfig::Authored() {
    return LoadAuthored();
}

Routine<> RemoteConfig::Load() {
    const ProjectGroup group = ParseProjectGroup(projectGroup);
    const std::string first = Endpoints::AliCdnDomains(group);
    const std::optional<std::string> second = Endpoints::VolcCdnDomains(group);
    DevLog::Log("[RemoteConfig] Load: {}", ForLog(DocumentUrl(first, appId)));
    bool loaded = co_await LoadFrom(first);
    // The second host is asked only when the first attempt returned false and the group has a
    // second host. Both attempts use the authored appId, since a failed one applies nothing.
    if (!loaded && second) loaded = co_await LoadFrom(*second);
    if (!loaded) Analytics::LogRemoteConfigLoadFail();
}

Routine<bool> RemoteConfig::LoadFrom(std::string host) {
    const std::string url = DocumentUrl(host, appId);
    // With no-cache, caches on the way must check with the server before reusing a stored copy, so
    // a newly published document is noticed.
    auto request = Http::GetAsync<std::string>(url, {{"cache-control", "no-cache"}});
    const HttpResponse<std::string> response = co_await request;
    if (const auto failure = response.Failure()) {
        DevLog::Error("[RemoteConfig] Failed to load RemoteConfig from {}: {}", ForLog(url), *failure);
        co_return false;
    }
    // What does not read as JSON cannot be masked, so of it the log says only that it could not be read.
    if (ParseJson(*response.data)) DevLog::Log("[RemoteConfig] RemoteConfig loaded: {}", ForLog(*response.data));
    Analytics::LogRemoteConfigLoadComplete();
    Apply(*response.data);
    co_return true;
}

void RemoteConfig::Apply(const std::string& document) {
    const std::optional<Json> json = ParseJson(document);
    RemoteConfig remote;
    // The document is read into a new object, not over the current values. For these four lists
    // the current value is put there first when the document says null, so the null does not empty
    // them; a key that is merely absent gets no such treatment.
    const auto keepIfNull = [&](const char* name, auto list) {
        if (json && json->contains(name) && (*json)[name].is_null()) remote.*list = this->*list;
    };
    keepIfNull("shareTemplateIds", &RemoteConfig::shareTemplateIds);
    keepIfNull("shareTitles", &RemoteConfig::shareTitles);
    keepIfNull("shareImageUrls", &RemoteConfig::shareImageUrls);
    keepIfNull("customData", &RemoteConfig::customData);

    const auto giveUp = [](std::string_view problem) {
        DevLog::Warn("[RemoteConfig] Failed to deserialize data: {}", problem);
        DevLog::Warn("[RemoteConfig] Using local default values.");
    };
    if (!json) return giveUp(BodyForLog(document));
    if (!FromJson(*json, remote)) return giveUp("it is not a settings document");
    Copy(std::move(remote));
    _customDataMap.clear();
    for (const auto& [key, value] : customData) {
        if (!_customDataMap.emplace(key, value).second) return giveUp("a custom key comes twice: " + key);
    }
}

// The authored-only fields and the custom map are written into the source first, because the move
// then replaces the whole object. A new field that the remote document must not change has to be
// added here, or the move overwrites it.
void RemoteConfig::Copy(RemoteConfig source) {
    source.projectGroup = projectGroup;
    source.isUsingHuoSDK = isUsingHuoSDK;
    source.huosdkappid = huosdkappid;
    source.SDKChannel = SDKChannel;
    source._customDataMap = _customDataMap;
    *this = std::move(source);
}

std::string RemoteConfig::LogStoreUrl() const {
    return Endpoints::LogStoreUrls(ParseProjectGroup(projectGroup));
}

std::string RemoteConfig::CdnUrl() const {
    return DocumentUrl(Endpoints::CdnDomains(ParseProjectGroup(projectGroup)), appId);
}

std::string RemoteConfig::GetCustomString(const std::string& key, const std::string& defaultVal) const {
    if (HasCustomData(key)) return _customDataMap.at(key);
    DevLog::Log("[RemoteConfig] Custom data not found: {}", key);
    return defaultVal;
}

int RemoteConfig::GetCustomInt(const std::string& key, int defaultVal) const {
    // A missing key arrives here as an empty text, and text that ParseInt cannot read gives
    // defaultVal.
    return ParseInt(GetCustomString(key, "")).value_or(defaultVal);
}

std::int64_t RemoteConfig::GetCustomLong(const std::string& key, std::int64_t defaultVal) const {
    const std::string text(Trim(GetCustomString(key, "")));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text: " 42 " gives 42, while "42x", an empty text or
    // a value too large for 64 bits gives defaultVal.
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultVal;
}

float RemoteConfig::GetCustomFloat(const std::string& key, float defaultVal) const {
    return ParseFloat(GetCustomString(key, "")).value_or(defaultVal);
}

bool RemoteConfig::GetCustomBool(const std::string& key, bool defaultVal) const {
    // The default goes through the same comparison as "1" or "0". A key that is present with other
    // text, such as "yes", gives false even when defaultVal is true.
    std::string text = GetCustomString(key, defaultVal ? "1" : "0");
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text == "1" || text == "true";
}

}  // namespace tolltown::Harrowmere

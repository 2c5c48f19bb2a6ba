/*
 * Builds the service addresses from sdk/hosts.json, some per project group and some common to all.
 * SettingsOf picks a group's entry and Host turns a setting into an address, which the callers
 * extend with their paths. The settings are read on first use and kept for the run.
 */
#include "sdk/web/endpoints.h"

#include <array>

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/storage/content.h"

namespace tolltown {
namespace {

// The order must match ProjectGroup, whose values index this list and are cast back from it.
constexpr std::array GroupNames{"Pelvane",    "Orrick",  "Tussel", "Marrowby", "Quintrel", "Dobbrin",
                                "Harrowmere", "Falkwen", "Ymbril", "DevOnly",  "Unknown"};

const Content& Settings() {
    static const Content settings = Content::Load("sdk/hosts.json");
    return settings;
}

std::string Host(const Content& setting) {
    // A Services option replaces every host that passes through here, whatever the group; paths
    // are still appended to it. Bucket names do not pass through.
    return Device::Options().Services.empty() ? setting.String() : Device::Options().Services;
}

bool IsTestGroup(ProjectGroup group) {
    return group == ProjectGroup::DevOnly || group == ProjectGroup::Unknown;
}

// The test groups have no hosts of their own and use the publisher's.
Content SettingsOf(ProjectGroup group) {
    return Settings()["groups"][GroupNames[static_cast<int>(IsTestGroup(group) ? ProjectGroup::Harrowmere : group)]];
}

}  // namespace

ProjectGroup ParseProjectGroup(std::string_view text) {
    for (int group = 0; group < std::ssize(GroupNames); ++group) {
        // Takes the exact name or its position: "Dobbrin" and "5" give the same group, while
        // "dobbrin" and "11" throw.
        if (text == GroupNames[group] || ParseInt(text) == group) return static_cast<ProjectGroup>(group);
    }
    throw std::invalid_argument("there is no project group \"" + std::string(text) + "\"");
}

std::string Endpoints::LogStoreUrls(ProjectGroup group) {
    // Test groups must be caught before SettingsOf, which would send their log to the Harrowmere
    // store.
    if (IsTestGroup(group)) return Host(Settings()["testLog"]) + "/logstores/test_log1/track";
    return Host(SettingsOf(group)["log"]) + "/logstores/log/track";
}

std::string Endpoints::AliStorageBuckets(ProjectGroup group) {
    return SettingsOf(group)["bucket"].String();
}

std::string Endpoints::CdnDomains(ProjectGroup group) {
    return Host(SettingsOf(group)["cdn"]);
}

std::string Endpoints::AliCdnDomains(ProjectGroup group) {
    return Host(SettingsOf(group)["firstCdn"]);
}

std::optional<std::string> Endpoints::VolcCdnDomains(ProjectGroup group) {
    // Dobbrin takes its second CDN from Harrowmere but keeps its own entry for the other
    // addresses. A group whose entry has no second CDN yields nullopt, which callers must handle.
    const Content settings = SettingsOf(group == ProjectGroup::Dobbrin ? ProjectGroup::Harrowmere : group);
    if (!settings.Has("secondCdn")) return std::nullopt;
    return Host(settings["secondCdn"]);
}

std::string Endpoints::StorageHost() {
    return Host(Settings()["storage"]);
}

std::string Endpoints::ServiceHost() {
    return Host(Settings()["service"]);
}

std::string Endpoints::TestHost() {
    return Host(Settings()["test"]);
}

std::string AddressableParams::RemoteLoadPath() {
    return Host(Settings()["assetBundles"]) + "/Wexlo/Stark/WebGL/20241021-183520";
}

}  // namespace tolltown

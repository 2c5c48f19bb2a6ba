// Where the publisher's services are. Hosts, with their scheme, are settings in assets/sdk/hosts.json, and --services
// points all of them at one server. An address without a host fails at once as a network error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolltown {

enum class ProjectGroup {
    Pelvane,
    Orrick,
    Tussel,
    Marrowby,
    Quintrel,
    Dobbrin,
    Harrowmere,
    Falkwen,
    Ymbril,
    DevOnly,
    Unknown
};

/// By name or by number; throws std::invalid_argument for anything else.
ProjectGroup ParseProjectGroup(std::string_view text);

namespace Endpoints {

std::string LogStoreUrls(ProjectGroup group);
std::string AliStorageBuckets(ProjectGroup group);
std::string CdnDomains(ProjectGroup group);
std::string AliCdnDomains(ProjectGroup group);

/// The second host of the remote configuration; one group has none.
std::optional<std::string> VolcCdnDomains(ProjectGroup group);

std::string StorageHost();  ///< Cloud storage and the share count.
std::string ServiceHost();  ///< The notice board and feedback.
std::string TestHost();     ///< For the demo's request tests.

}  // namespace Endpoints

namespace AddressableParams {
std::string RemoteLoadPath();
}

}  // namespace tolltown

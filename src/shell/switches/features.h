#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolltown {

/// What `--feature` turns on beyond the authored switches.
struct Features {
    bool ParkingJam = false;
    bool ArrowRoad = false;
    bool RoadEvents = false;  ///< Also implied by the arrow road and by a chosen event variant.
    bool DebugKeys = false;
    int EventVariant = 0;
    int RaceVariant = 0;

    /// Throws std::invalid_argument, listing the known features, for one that it does not know.
    static Features Parse(const std::vector<std::string>& names);
};

bool DebugKeysAllowed();

/// Whether that key went down in this frame. Never true without `--feature debug-keys`.
bool DebugKeyDown(std::string_view key);

}  // namespace tolltown

/*
 * Turns the names given with --feature into a Features value, and answers whether debug keys work.
 * Parse compares each name whole, or splits it into a prefix and a number that Variant checks; a
 * later variant overwrites an earlier one. DebugKeysAllowed searches the raw device options, so it
 * does not depend on Parse having run.
 */
#include "shell/switches/features.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"

namespace tolltown {
namespace {

constexpr std::string_view DebugKeysName = "debug-keys";
constexpr int LastEventVariant = 5;
constexpr int LastRaceVariant = 2;

// Gives the number behind the prefix if it lies in 0 to last. With last 2, "race-variant=2" gives
// 2, while "race-variant=3" gives none and ends in Parse's exception.
std::optional<int> Variant(std::string_view name, std::string_view prefix, int last) {
    if (!name.starts_with(prefix)) return std::nullopt;
    std::optional<int> variant = ParseInt(name.substr(prefix.size()));
    return variant && *variant >= 0 && *variant <= last ? variant : std::nullopt;
}

}  // namespace

Features Features::Parse(const std::vector<std::string>& names) {
    Features features;
    for (const std::string& name : names) {
        if (name == "parking-jam") {
            features.ParkingJam = true;
        } else if (name == "road-events") {
            features.RoadEvents = true;
        } else if (name == "arrow-road") {
            features.ArrowRoad = features.RoadEvents = true;
        } else if (name == DebugKeysName) {
            features.DebugKeys = true;
        } else if (auto event = Variant(name, "event-variant=", LastEventVariant)) {
            // The condition tests whether there is a number, not whether it is nonzero, so
            // "event-variant=0" also turns road events on.
            features.EventVariant = *event;
            features.RoadEvents = true;
        } else if (auto race = Variant(name, "race-variant=", LastRaceVariant)) {
            features.RaceVariant = *race;
        } else {
            throw std::invalid_argument(
                fmt::format("unknown feature \"{}\"; choose from parking-jam, road-events, "
                            "arrow-road, event-variant=0..{}, race-variant=0..{}, debug-keys",
                            name, LastEventVariant, LastRaceVariant));
        }
    }
    return features;
}

bool DebugKeysAllowed() {
    return std::ranges::count(Device::Options().Features, DebugKeysName) > 0;
}

bool DebugKeyDown(std::string_view key) {
    // The key is tested first, so the options are searched only in a frame in which it went down.
    return Input::KeyDown(key) && DebugKeysAllowed();
}

}  // namespace tolltown

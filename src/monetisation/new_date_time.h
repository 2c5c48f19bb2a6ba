#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace tolltown {

/// The form in which the game stores a point in time: local wall-clock time, to the second.
struct NewDateTime {
    int Second = 0;
    int Minute = 0;
    int Hour = 0;
    int Day = 0;
    int Month = 0;
    int Year = 0;

    static NewDateTime CreateNewDateTime(DateTime time);

    /// None when the fields are no date.
    std::optional<DateTime> GetDateTime() const;

    /// "14/3/2024 at 21:30:7"
    std::string ToString() const;

    void Fields(auto&& field) {
        field("Second", Second);
        field("Minute", Minute);
        field("Hour", Hour);
        field("Day", Day);
        field("Month", Month);
        field("Year", Year);
    }
};

/// The last second that the stored form can hold, at the end of the year 9999.
DateTime LatestStorableTime();

/// The time itself, or the latest storable one for a time beyond it. A calendar counted in these never runs past its
/// end, so a date that the stored form cannot hold does not start it afresh.
DateTime Storable(DateTime time);

/// Stores Storable(time).
void StoreDateTime(std::string_view key, DateTime time);

/// None when the key is absent or holds no valid date.
std::optional<DateTime> LoadDateTime(std::string_view key);

}  // namespace tolltown

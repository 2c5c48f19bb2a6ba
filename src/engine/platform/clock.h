// The wall clock. A play script or a test fixes it; it then moves only with frames and with Skip().
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolltown {

/// Local wall-clock time, without a zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DateParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

DateParts ToParts(DateTime time);
std::optional<DateTime> FromParts(const DateParts& parts);     ///< None when there is no such date.
std::optional<DateTime> ParseDateTime(std::string_view text);  ///< "2026-01-05T09:00:00"
double SecondsBetween(DateTime earlier, DateTime later);

namespace Clock {

DateTime Now();
std::int64_t UnixMilliseconds();

void Fix(std::optional<DateTime> time);  ///< None goes back to the system's clock.
void Skip(double seconds);               ///< Moves a fixed clock, also backwards.

}  // namespace Clock
}  // namespace tolltown

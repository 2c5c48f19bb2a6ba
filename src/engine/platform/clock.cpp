/*
 * Tells the time from the system or from a fixed start plus skipped seconds, and converts between
 * times, date parts and text. Now() builds on UnixMilliseconds(), so both follow the same source.
 */
#include "engine/platform/clock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace tolltown {
namespace {

using namespace std::chrono;

std::optional<DateTime> fixedStart;
// Also grows while the clock is not fixed, where nothing reads it; Fix() sets it back to 0.
double fixedSeconds = 0;

}  // namespace

DateParts ToParts(DateTime time) {
    // Rounding down keeps times before 1970 on their own day: -1 ms is 23:59:59 on 31 December
    // 1969.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

std::optional<DateTime> FromParts(const DateParts& parts) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(parts.Year, 1, 9999) || !within(parts.Month, 1, 12) || !within(parts.Day, 1, 31) ||
        !within(parts.Hour, 0, 23) || !within(parts.Minute, 0, 59) || !within(parts.Second, 0, 59)) {
        return std::nullopt;
    }
    const year_month_day date = year(parts.Year) / parts.Month / parts.Day;
    // Catches dates such as 30 February, which pass the ranges above.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(parts.Hour) + minutes(parts.Minute) + seconds(parts.Second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    DateParts parts;
    char surplus = 0;
    // The last %c reads only if something follows the seconds, so a trailing "Z" makes the count 7
    // and the text is refused.
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &parts.Year, &parts.Month,
                                 &parts.Day, &parts.Hour, &parts.Minute, &parts.Second, &surplus);
    return read == 6 ? FromParts(parts) : std::nullopt;
}

double SecondsBetween(DateTime earlier, DateTime later) {
    return duration<double>(later - earlier).count();
}

DateTime Clock::Now() {
    const milliseconds sinceEpoch(UnixMilliseconds());
    // A fixed start is local time already, so no zone offset is added.
    if (fixedStart) return DateTime(sinceEpoch);
    const std::time_t now = duration_cast<seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime(sinceEpoch + seconds(local.tm_gmtoff));
}

std::int64_t Clock::UnixMilliseconds() {
    // Rounded because frame times add up inexactly: 1.4999999 seconds should give 1500 ms, not
    // 1499.
    if (fixedStart)
        return (*fixedStart + round<milliseconds>(duration<double>(fixedSeconds))).time_since_epoch().count();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Fix(std::optional<DateTime> time) {
    fixedStart = time;
    fixedSeconds = 0;
}

void Clock::Skip(double seconds) {
    fixedSeconds += seconds;
}

}  // namespace tolltown

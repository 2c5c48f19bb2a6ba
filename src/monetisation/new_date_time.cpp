/*
 * Converts times to and from a record of calendar fields and keeps that record as text in the
 * preferences. Writing caps the time first; reading gives a time only if the text parses and its
 * fields form a date.
 */
#include "monetisation/new_date_time.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/storage/prefs.h"

namespace tolltown {

NewDateTime NewDateTime::CreateNewDateTime(DateTime time) {
    DateParts parts = ToParts(time);
    // Filled by position, so this must follow the order of the struct's fields, which runs from
    // seconds to years, the reverse of DateParts.
    return {parts.Second, parts.Minute, parts.Hour, parts.Day, parts.Month, parts.Year};
}

std::optional<DateTime> NewDateTime::GetDateTime() const {
    return FromParts({Year, Month, Day, Hour, Minute, Second});
}

std::string NewDateTime::ToString() const {
    return fmt::format("{}/{}/{} at {}:{}:{}", Day, Month, Year, Hour, Minute, Second);
}

DateTime LatestStorableTime() {
    constexpr DateParts Latest{9999, 12, 31, 23, 59, 59};
    return *FromParts(Latest);
}

DateTime Storable(DateTime time) {
    return std::min(time, LatestStorableTime());
}

void StoreDateTime(std::string_view key, DateTime time) {
    Prefs::SetString(key, RecordToText(NewDateTime::CreateNewDateTime(Storable(time))));
}

std::optional<DateTime> LoadDateTime(std::string_view key) {
    std::optional<NewDateTime> record = ParseRecord<NewDateTime>(Prefs::GetString(key));
    return record ? record->GetDateTime() : std::nullopt;
}

}  // namespace tolltown

/*
 * Cuts a time span to whole seconds, with 0 as the least, and picks the format by its largest unit
 * that is not zero.
 */
#include "monetisation/countdown_text.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace tolltown {

std::string CountdownText(double seconds) {
    const int whole = std::max(ToInt(seconds), 0);
    const int minutes = whole / 60;
    const int hours = minutes / 60;
    // 93600 seconds are 1560 minutes or 26 hours, hence "1d 2h".
    if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
    if (hours > 0) return fmt::format("{}h {}m", hours, minutes % 60);
    if (minutes > 0) return fmt::format("{}m {}s", minutes, whole % 60);
    return fmt::format("{}s", whole);
}

}  // namespace tolltown

/*
 * Keeps the list as one saved string of ids, each closed by a slash, such as "12/7/". It is parsed
 * anew on every query, so there is no cached copy to keep in step.
 */
#include "traffic/drawing/completed_roads.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/saved_keys.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace tolltown::CompletedRoads {
namespace {

std::vector<int> Ids() {
    std::vector<int> ids;
    for (const std::string& piece : Split(Prefs::GetString(SavedKeys::CompletedRoads), '/')) {
        if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

// Zero-based: in "12/7/", 7 is at 1. An id listed twice is found at its first place.
std::optional<int> IndexOf(int id) {
    const std::vector<int> ids = Ids();
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? std::nullopt : std::optional(static_cast<int>(found - ids.begin()));
}

int Count() {
    return static_cast<int>(Ids().size());
}

void Append(int id) {
    std::string list = Prefs::GetString(SavedKeys::CompletedRoads);
    // Adds a separator to a list that lacks the closing slash, so that two ids cannot run
    // together. Duplicates are not filtered out.
    if (!list.empty() && !list.ends_with('/')) list += '/';
    Prefs::SetString(SavedKeys::CompletedRoads, fmt::format("{}{}/", list, id));
}

}  // namespace tolltown::CompletedRoads

// The saved list of the roads that have been drawn, in every state, in the order in which they were completed.
#pragma once

#include <optional>

namespace tolltown::CompletedRoads {

std::optional<int> IndexOf(int id);
int Count();
void Append(int id);

}  // namespace tolltown::CompletedRoads

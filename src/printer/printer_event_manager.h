// Where an analytics back end would hear of the printer.
#pragma once

#include <string_view>

namespace tolltown::PrinterEventManager {

inline void RewardedWatched(std::string_view /*placement*/) {}

}  // namespace tolltown::PrinterEventManager

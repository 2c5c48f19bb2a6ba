// A level file of either challenge mode.
#pragma once

#include <filesystem>
#include <variant>

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

using AnyLevel = std::variant<LevelData, PJ_Level>;

/// Throws, naming the file and the field.
AnyLevel ReadLevelFile(const std::filesystem::path& file);

/// Those under assets/, in the order in which they are played.
std::vector<std::filesystem::path> ShippedLevelFiles();

}  // namespace tolltown

// A level file of either challenge mode.
#pragma once

#include <filesystem>
#include <variant>

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

using AnyLevel = std::variant<LevelData, PJ_Level>;

/// Throws, naming the file and the field. A file under a parking-jam folder ("PJ_LevelScriptable/") is a parking jam,
/// one under "LevelScriptable/" a traffic escape; elsewhere a parking jam is told by its road splines.
AnyLevel ReadLevelFile(const std::filesystem::path& file);

/// A level of the one mode, refused in that mode's terms: a parking jam without RoadSplinesData is not read as a
/// traffic escape.
template <class Level>
Level ReadLevelFileAs(const std::filesystem::path& file);

/// Those under assets/, in the order in which they are played.
std::vector<std::filesystem::path> ShippedLevelFiles();

}  // namespace tolltown

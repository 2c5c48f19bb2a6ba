// The levels that ship with the game. Their streets and car parks are drawn by hand, in the tables of these
// generators; their cars are found by a seeded search, so a number always gives the same level.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

inline constexpr int HardLevelCount = 30;
inline constexpr int EpicLevelCount = 10;

LevelData GenerateEscapeLevel(bool epic, int number);
PJ_Level GenerateParkingLevel(bool epic, int number);

}  // namespace tolltown

// From a tile sheet to a level. Both throw SheetError; docs/content.md says what the tiles and paths mean.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"
#include "levels/challenges/tile_sheet.h"

namespace tolltown {

LevelData ImportEscapeLevel(const TileSheet& sheet, int addedMoveCount);

/// A car park, drawn cell by cell: "." is empty, "U3" is a car of type 3 facing up (D, R and L for the other ways) on
/// its top or left cell, "-" each other cell that it takes, "#2" an obstacle and "=2" the same turned across. Rows
/// below such as "walk top B D" or "walk left 2 4" add footpaths.
PJ_Level ImportParkingLevel(const SheetRows& rows, int addedMoveCount);

}  // namespace tolltown

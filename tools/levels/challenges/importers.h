// From a tile sheet to a level. Both throw SheetError; docs/content.md says what the tiles and paths mean.
#pragma once

#include "challenges/traffic_escape/level_data.h"
#include "levels/challenges/tile_sheet.h"

namespace tolltown {

LevelData ImportEscapeLevel(const TileSheet& sheet, int addedMoveCount);

}  // namespace tolltown

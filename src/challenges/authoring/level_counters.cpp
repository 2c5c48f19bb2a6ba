/*
 * Sets the move limit of traffic-escape and parking-jam levels to one move per car plus a surplus,
 * working in place on the lists that the two components hold.
 */
#include "challenges/authoring/level_counters.h"

namespace tolltown {

void CalculateLevelDataCarCount(LevelData& level, int addedMoveCount) {
    level.LevelCarCount = level.RoadCount();
    level.MoveCount = level.LevelCarCount + addedMoveCount;
}

void TE_LevelDataCarCounter::CalculateLevelDatasCarCount() {
    for (LevelData& level : LevelDatas) CalculateLevelDataCarCount(level, addedMoveCount);
}

void PJ_LevelDataMoveCountSetter::SetMoveCountOfLevels(int carCountPlus) {
    for (PJ_Level& level : Levels) level.MoveCount = static_cast<int>(level.CarsData.size()) + carCountPlus;
}

}  // namespace tolltown

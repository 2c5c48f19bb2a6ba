#include "challenges/authoring/level_counters.h"

namespace tolltown {

void CalculateLevelDataCarCount(LevelData& level, int addedMoveCount) {
    level.LevelCarCount = static_cast<int>(std::ranges::count(level.SplinePointList, true, &SplineData::IsRoad));
    level.MoveCount = level.LevelCarCount + addedMoveCount;
}

void TE_LevelDataCarCounter::CalculateLevelDatasCarCount() {
    for (LevelData& level : LevelDatas) CalculateLevelDataCarCount(level, addedMoveCount);
}

void PJ_LevelDataMoveCountSetter::SetMoveCountOfLevels(int carCountPlus) {
    for (PJ_Level& level : Levels) level.MoveCount = static_cast<int>(level.CarsData.size()) + carCountPlus;
}

}  // namespace tolltown

// The batch tools that fill in the car and move numbers of level assets.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"
#include "engine/scene/component.h"

namespace tolltown {

/// Sets LevelCarCount to the level's car roads, and gives it one move for each car and `addedMoveCount` more.
void CalculateLevelDataCarCount(LevelData& level, int addedMoveCount);

class TE_LevelDataCarCounter : public Component {
public:
    std::vector<LevelData> LevelDatas;
    int addedMoveCount = 3;  ///< Beyond one for each car.

    void CalculateLevelDatasCarCount();
};

class PJ_LevelDataMoveCountSetter : public Component {
public:
    std::vector<PJ_Level> Levels;

    /// One move for each car of each level, and `carCountPlus` more.
    void SetMoveCountOfLevels(int carCountPlus);
};

}  // namespace tolltown

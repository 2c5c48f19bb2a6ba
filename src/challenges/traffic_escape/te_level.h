// A traffic-escape level from its number to its end: loading, building, moves, winning and losing.
#pragma once

#include "challenges/traffic_escape/level_data.h"
#include "engine/ui/graphics.h"

namespace tolltown {

class TE_CarController;

/// Loads levels, and knows the cars that are still on the board. The level is won when none is left.
class TE_LevelController : public Manager<TE_LevelController> {
public:
    LevelSlots Slots;  ///< For both lists.
    int LevelNumber = 0;
    std::vector<Ref<TE_CarController>> Cars;

    /// False, with nothing changed, when the asset cannot be loaded.
    bool StartLevelWithIndex(int level, bool epic);

    void RemoveCar(TE_CarController& car);

    /// The first car that stands and could leave, or none.
    TE_CarController* FindCarThatCanFinishRoad() const;
};

/// Builds the board of a level, and starts play on it.
class TE_LevelCreator : public Manager<TE_LevelCreator> {
public:
    /// Adds the look of a car to an object that has its TE_CarController.
    std::function<void(TE_CarController&, TE_CarTypes, TE_Directions)> CarPrefab;
    std::function<void(Object&, const LevelData&)> GroundPrefab;  ///< With the streets.

    void CreateLevelWithLevelData(LevelData level);
    void DestroyLevelParent();
    const LevelData& GetLevelData() const { return _currentLevelData; }

    /// The running level's root. Delays that it owns end with the level.
    Object& LevelParent() const { return *_levelParent; }

private:
    void InstantiateCarSpawner(Object& root, const SplineData& path);
    void GameStartFunction();

    Ref<Object> _levelParent;
    LevelData _currentLevelData;
};

/// The move budget.
class TE_MoveCountController : public Manager<TE_MoveCountController> {
public:
    Ref<Text> MoveCountText;

    void SetMoveCount(int moves);
    int DecreaseMoveCount();  ///< Returns the moves left.

    /// For a car that has left: the level is lost when it took the last move and another still stands.
    void CheckEndMove(int moveIndex);

private:
    int _moveCount = 0;
};

}  // namespace tolltown

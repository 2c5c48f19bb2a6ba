// A parking-jam level from its number to its end: loading, building, moves, and the state that decides the panels.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"
#include "engine/ui/graphics.h"

namespace tolltown {

class PJ_CarController;
class PJ_CarInfoGetter;
class PJ_Pedestrian;

enum class PJ_GameStates { Game, Settings, Complete, Fail };

/// Why a level was lost; the fail panel differs.
enum class PJ_FailCauses { OutOfMoves, Pedestrian };

/// Picks and loads the asset of a level number, and counts the moves left.
class PJ_LevelController : public Manager<PJ_LevelController> {
public:
    LevelSlots HardSlots;
    LevelSlots EpicSlots;
    int CurrentLevelIndex = 0;
    int LevelNumber = 0;
    Ref<Text> MoveCountText;
    int RemainingLevelMoveCount = 0;
    std::optional<PJ_Level> CurrentLevelData;

    /// False, with nothing changed, when the asset cannot be loaded.
    bool StartLevelWithIndex(int level, bool epic);
    bool IsEpic() const { return _isEpic; }

    void IncreaseMoveCount(int amount);
    void SpendMove();
    void SetMoveCountText();

private:
    bool _isEpic = false;
};

/// A scenery piece: one of the models of PJ_EnvironmentTypes.
class PJ_EnvironmentPieceController : public Component {
public:
    PJ_EnvironmentTypes Type{};

    void GetMyData(const PJ_LevelEnvironmentData& data);
};

/// The decorations of two opposite corners of the car park, for one theme.
class PJ_ThemeSidesHolder : public Component {
public:
    Ref<Object> LeftUpperCrossSide;
    Ref<Object> RightBottomCrossSide;

    /// At the ring road's upper-left and lower-right corners.
    void PlaceYourSelf(const Spline& ringRoad);
};

/// Builds a level's objects from its asset, and starts play.
class PJ_LevelCreator : public Manager<PJ_LevelCreator> {
public:
    static constexpr int LeftUpperPoint = 2;
    static constexpr int RightBottomPoint = 7;

    /// Templates, which scenes/ fills. Each adds the look to an object that the creator has made.
    std::function<void(PJ_CarInfoGetter&, PJ_CarTypes)> CarModelPrefab;
    std::function<void(Object&, PJ_ObstacleTypes)> ObstaclePrefab;
    std::function<void(Object&, PJ_EnvironmentTypes)> EnvPiecePrefab;
    std::function<void(Object&, const Curve&, int meshCount)> SplineMeshPrefab;
    std::function<void(PJ_ThemeSidesHolder&, PJ_ThemeTypes)> ThemePrefab;
    std::function<void(Object&, const Curve&)> PedestrianSplinePrefab;
    std::function<void(PJ_Pedestrian&)> PedestrianPrefab;
    std::function<void(Object&)> RoadAdderPrefab;
    Ref<Camera> Cam;

    void CreateLevelWithLevelData(const PJ_Level& level);

    /// With every tween, delay and crash of the level, so that nothing of it acts on the next.
    void DestroyActiveLevel();

    Object* LevelGameobject() const { return _levelRoot; }
    Spline& RingRoad() const { return *_createdSpline; }
    const std::vector<Ref<PJ_CarController>>& AllCars() const { return _cars; }

private:
    void CreateObstacles(Object& root, const PJ_Level& level);
    void CreateRoadMeshSplines(Object& root, const PJ_Level& level);
    void CreateEnvironments(Object& root, const PJ_Level& level);
    void CreateAndSetThemes(Object& root, const PJ_Level& level);
    void CreatePedestrianSplines(Object& root, const PJ_Level& level);
    void CreateCars(Object& root, const PJ_Level& level);
    void CreateRoadTriggers(Object& root);
    void CreateRoadAdderAndSetPositionRotation(Object& root);
    void SetCameraSettings(const PJ_Level& level);
    void GameStartFunction();

    Ref<Object> _levelRoot;
    Ref<Spline> _createdSpline;
    std::vector<Ref<PJ_CarController>> _cars;
};

/// The level's state, and the two lists of cars on which winning rests: those in the car park, and those on the ring
/// road that have not yet passed the exit.
class PJ_GameStateController : public Manager<PJ_GameStateController> {
public:
    static constexpr float WinDelay = 1;  ///< Seconds after the last car has passed the exit.

    PJ_GameStates CurrentGameState = PJ_GameStates::Game;
    PJ_FailCauses FailCause = PJ_FailCauses::OutOfMoves;
    std::vector<Ref<PJ_CarController>> OnStageCars;
    std::vector<Ref<PJ_CarController>> InSplineCars;

    /// Nothing fails a completed level, and a failed one is not failed twice.
    void ChangeGameState(PJ_GameStates state);
    void Fail(PJ_FailCauses cause);

    void AddCarToList(PJ_CarController& car);
    void RemoveFromCarList(PJ_CarController& car);
    void AddToSplineCarsList(PJ_CarController& car);
    void RemoveFromSplineCarsList(PJ_CarController& car);
    void ClearLists();

    /// Wins once both lists are empty, a moment later, if play is still on.
    void GameOverCheck();

    /// Whether a car stands in the car park: one that is driving off does not count.
    bool AnyStandingCar() const;

    /// A fresh level: its cars in the car park, play on.
    void Begin();

    /// Whether play input may pass: in play, and not after a pedestrian was hit.
    bool AllowsInput() const { return CurrentGameState == PJ_GameStates::Game && !PedestrianHit; }
    bool PedestrianHit = false;
};

}  // namespace tolltown

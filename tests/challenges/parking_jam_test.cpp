#include "challenges/challenge_test.h"
#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "challenges/parking_jam/pj_manager.h"
#include "challenges/parking_jam/pj_panels.h"
#include "economy/wallet/money_manager.h"
#include "levels/challenges/solver.h"

namespace tolltown {
namespace {

class ParkingJamTest : public ChallengeTest {
protected:
    static PJ_LevelMenuManager& Hub() { return *PJ_LevelMenuManager::Instance; }
    static PJ_GameStateController& States() { return *PJ_GameStateController::Instance; }
    static PJ_GameStates State() { return States().CurrentGameState; }
    static PJ_CarController& Car(int number) {
        return *PJ_LevelCreator::Instance->AllCars().at(static_cast<std::size_t>(number - 1));
    }

    /// A swipe that starts on the car, along a world direction.
    void Swipe(int car, Vec3 way) {
        const Vec2 from = Screen::Aim(fmt::format("PJ_Car{}", car));
        Press(from);
        MovePointer(from + Vec2{way.x, way.z} * 60.0f);  // The pointer counts up the screen.
        Release();
    }

    /// Puts a car park of these cars in the running level's place.
    void Build(int moves, std::vector<PJ_LevelCarData> cars, std::vector<PJ_LevelObstaclesData> obstacles = {},
               std::vector<PJ_PedestrianSplineData> footpaths = {}) {
        PJ_Level level = *PJ_LevelController::Instance->CurrentLevelData;
        level.MoveCount = moves;
        level.CarsData = std::move(cars);
        level.ObstaclesData = std::move(obstacles);
        level.PedestrianSplinesData = std::move(footpaths);
        PJ_LevelController::Instance->CurrentLevelData = level;
        PJ_LevelCreator::Instance->CreateLevelWithLevelData(*PJ_LevelController::Instance->CurrentLevelData);
        Step();
    }
};

TEST_F(ParkingJamTest, EveryLevelIsWonBySwipes) {
    StartGame();
    for (LevelId id : AllLevels()) {
        SCOPED_TRACE(fmt::format("{} {}", id.IsEpic ? "epic" : "hard", id.Level));
        Hub().StartChallenge(id);
        Run(1);
        // One at a time, as a player would: two free cars can still cross each other's way.
        for (const Solution::Move& move : Solve(*PJ_LevelController::Instance->CurrentLevelData).Moves) {
            Swipe(move.Car, move.Direction);
            ASSERT_TRUE(RunUntil([&] { return Car(move.Car).IsExiting(); }, 10)) << "car " << move.Car;
        }
        ASSERT_TRUE(RunUntil([] { return State() == PJ_GameStates::Complete; }, 30));
        EXPECT_TRUE(Hub().RecordOf(id).IsCompleted());
        Hub().ReturnMainGame();
    }
}

}  // namespace
}  // namespace tolltown

namespace tolltown {
namespace {

TEST_F(ParkingJamTest, ACrashCostsTheMoveAndTheCarComesBack) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    Build(5, {{PJ_CarTypes::DriftBlue, PJ_LookDirections::Up, {0, 0, 0}},
              {PJ_CarTypes::DriftGreen, PJ_LookDirections::Right, {0, 0, 2.7f}}});
    Run(1);
    const float start = Car(1).Owner().Position().z;
    Swipe(1, AxisZ);
    Run(0.5f);
    EXPECT_TRUE(Car(1).IsStanding()) << Car(1).IsMove() << Car(1).WaitExiting();
    EXPECT_GT(Car(1).Owner().Position().z, start);
    EXPECT_EQ(PJ_LevelController::Instance->RemainingLevelMoveCount, 4);
    EXPECT_FALSE(PJ_CarCrashManager::Instance->IsLocked());
    Swipe(1, AxisZ);
    Run(0.5f);
    EXPECT_TRUE(Car(1).IsStanding());
    EXPECT_EQ(PJ_LevelController::Instance->RemainingLevelMoveCount, 3);
}

}  // namespace
}  // namespace tolltown

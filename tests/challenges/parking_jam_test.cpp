/*
 * Plays the parking-jam mode inside the running game. Most tests start a level through the hub,
 * often put a small car park of their own in its place, and then swipe cars with the pointer or
 * call them directly. Time passes only through the stepping helpers, so every wait is counted in
 * game frames. Results are read from the mode's shared instances, above all the state controller,
 * and from the windows on screen. The merge rule is also tested alone, without a game.
 */
#include "challenges/challenge_test.h"
#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "challenges/parking_jam/pj_manager.h"
#include "challenges/parking_jam/pj_panels.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/ui/modal.h"
#include "levels/challenges/solver.h"
#include "printer/main_printer_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

class ParkingJamTest : public ChallengeTest {
protected:
    static PJ_LevelMenuManager& Hub() { return *PJ_LevelMenuManager::Instance; }
    static PJ_GameStateController& States() { return *PJ_GameStateController::Instance; }
    static PJ_GameStates State() { return States().CurrentGameState; }
    // Numbers count from 1, as in the solver's moves and the names of the cars on screen. The car
    // is looked up at each call because building a level makes new ones, and a number out of range
    // throws.
    static PJ_CarController& Car(int number) {
        return *PJ_LevelCreator::Instance->AllCars().at(static_cast<std::size_t>(number - 1));
    }

    /// A swipe that starts on the car, along a world direction.
    void Swipe(int car, Vec3 way) {
        // The drag is 60 pixels along the given way. World x becomes pointer x and world z becomes
        // pointer y, so AxisZ drags from the car by {0, 60}.
        const Vec2 from = Screen::Aim(fmt::format("PJ_Car{}", car));
        Press(from);
        MovePointer(from + Vec2{way.x, way.z} * 60.0f);  // The pointer counts up the screen.
        Release();
    }

    /// Puts a car park of these cars in the running level's place.
    void Build(int moves, std::vector<PJ_LevelCarData> cars, std::vector<PJ_LevelObstaclesData> obstacles = {},
               std::vector<PJ_PedestrianSplineData> footpaths = {}) {
        // Starts from a copy of the running level, so whatever is not replaced here, such as the
        // ring road, stays as it was.
        PJ_Level level = *PJ_LevelController::Instance->CurrentLevelData;
        level.MoveCount = moves;
        level.CarsData = std::move(cars);
        level.ObstaclesData = std::move(obstacles);
        level.PedestrianSplinesData = std::move(footpaths);
        // The changed level is stored first and the cars are built from the stored one, since the
        // local copy is gone when this function returns.
        PJ_LevelController::Instance->CurrentLevelData = level;
        PJ_LevelCreator::Instance->CreateLevelWithLevelData(*PJ_LevelController::Instance->CurrentLevelData);
        Step();
    }
};

// Ties the solver to the real game: its moves are played as swipes, in its order, in all 30 hard
// and 10 epic levels. A level the solver calls winnable but the game does not let through fails
// here, with its number in the trace.
TEST_F(ParkingJamTest, EveryLevelIsWonBySwipes) {
    StartGame();
    for (LevelId id : AllLevels()) {
        SCOPED_TRACE(fmt::format("{} {}", id.IsEpic ? "epic" : "hard", id.Level));
        Hub().StartChallenge(id);
        Run(1);
        // One at a time, as a player would: two free cars can still cross each other's way.
        for (const Solution::Move& move : Solve(*PJ_LevelController::Instance->CurrentLevelData).Moves) {
            Swipe(move.Car, move.Direction);
            // The next swipe waits until this car is leaving by the ring road, as its place may be
            // what the next car needs free.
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
    // Car 2 stands across car 1's way, 2.7 further up, so each swipe of car 1 ends in a crash.
    Build(5, {{PJ_CarTypes::DriftBlue, PJ_LookDirections::Up, {0, 0, 0}},
              {PJ_CarTypes::DriftGreen, PJ_LookDirections::Right, {0, 0, 2.7f}}});
    Run(1);
    const float start = Car(1).Owner().Position().z;
    Swipe(1, AxisZ);
    Run(0.5f);
    EXPECT_TRUE(Car(1).IsStanding()) << Car(1).IsMove() << Car(1).WaitExiting();
    // The car backs off from the crash but does not return all the way: it ends standing ahead of
    // where it began.
    EXPECT_GT(Car(1).Owner().Position().z, start);
    EXPECT_EQ(PJ_LevelController::Instance->RemainingLevelMoveCount, 4);
    // The crash lock has to be over by now, or the second swipe would not count and the moves
    // would stay at 4 instead of falling to 3.
    EXPECT_FALSE(PJ_CarCrashManager::Instance->IsLocked());
    Swipe(1, AxisZ);
    Run(0.5f);
    EXPECT_TRUE(Car(1).IsStanding());
    EXPECT_EQ(PJ_LevelController::Instance->RemainingLevelMoveCount, 3);
}

using enum PJ_LookDirections;
constexpr PJ_CarTypes Saloon = PJ_CarTypes::DriftBlue;

/// Two cars in the outer columns of the second level's car park.
std::vector<PJ_LevelCarData> SideBySide(float leftZ, float rightZ) {
    return {{Saloon, Up, {-1.8f, 0, leftZ}}, {Saloon, Up, {1.8f, 0, rightZ}}};
}

TEST_F(ParkingJamTest, TheHubPricesAndUnlocksItsLevelsAndCountsAStartAsAFailure) {
    StartGame();
    IntersectionUpgrade::Instance->TotalDrawedRoadCount = 4;
    PJ_Manager::Instance->ShowChallengeMenu();
    // Cells are counted from 0 and levels from 1, so level 1 is cell 0 of its page.
    const auto type = [](LevelId id) { return Hub().PageOf(id.IsEpic).Cells.at(id.Level - 1)->LevelType(); };
    using enum ChallengeLevelTypes;
    EXPECT_EQ(type({.Level = 1}), Unlocked);
    EXPECT_EQ(type({.Level = 2}), LockedWithMoney);
    EXPECT_EQ(type({.Level = 3}), LockedWithRW);
    EXPECT_EQ(type({.Level = 13}), Locked);
    EXPECT_EQ(type({.IsEpic = true, .Level = 1}), LockedWithRW);
    EXPECT_EQ(type({.IsEpic = true, .Level = 2}), Locked);
    // Level 2 costs a sixteenth of the road upgrade's price: an upgrade of 1600 would make it 100.
    // Multiplying keeps the check free of division.
    EXPECT_EQ(Hub().PriceOf({.Level = 2}) * 16, IntersectionUpgrade::Instance->GetPriceByLevel(2));
    EXPECT_EQ(Hub().RecordOf({.Level = 1}).PriceMultiplierByGainPerSec, 500);

    Hub().StartChallenge({.Level = 1});
    // The failure is recorded at the start, and the saved text below shows it is written at once.
    // Leaving or closing the game in the middle of a level therefore counts as a loss until a win
    // replaces the record.
    EXPECT_TRUE(Hub().RecordOf({.Level = 1}).LevelEnded && Hub().RecordOf({.Level = 1}).Failed);
    EXPECT_THAT(Prefs::GetString("PJ_LevelDatas"),
                testing::HasSubstr(R"("ChallengeType":1,"Level":1,"LevelEnded":true,"Failed":true)"));
    Hub().ReturnMainGame();
    EXPECT_TRUE(ComesUp("PJ_Menu"));
    EXPECT_TRUE(TrafficManager::Instance->ChallengeActive) << "the city sleeps while the menu is open";
}

TEST_F(ParkingJamTest, TheCitysWindowsWaitUntilTheLevelIsLeft) {
    StartGame();
    IntersectionUpgrade::Instance->TotalDrawedRoadCount = 4;
    TapOn("PJ_Icon");
    TapOn("Hard1/Unlocked/Play");
    Run(1);
    // As when a road was drawn just before the level was started: the city offers the printer.
    MainPrinterManager::Instance->PrinterOfferPanel->Show();
    Run(5);
    // The offer is held back, not dropped: it has to come up at the end of the test, once both the
    // level and the mode's menu are closed.
    EXPECT_FALSE(Shows("PrinterOffer"));
    EXPECT_FALSE(Shows("GamePlayCanvas"));
    TapOn("LevelSettings");
    EXPECT_TRUE(ComesUp("LevelSettingsPanel")) << "the level's own windows come as ever";
    TapOn("LevelSettingsPanel/Leave");
    TapOn("PJ_Menu/Close");
    EXPECT_TRUE(ComesUp("PrinterOffer"));
}

TEST_F(ParkingJamTest, AMissingAssetLeavesThePlayerInTheMenu) {
    StartGame();
    PJ_Manager::Instance->ShowChallengeMenu();
    Hub().StartChallenge({.Level = 1});
    Hub().ReturnMainGame();
    LevelSlots& slots = PJ_LevelController::Instance->HardSlots;
    // Taken before the last path is removed, so this number names a level that the slots no longer
    // hold.
    const int last = slots.Count();
    slots.LevelResourcesPaths.pop_back();
    slots.RepeatStartingLevel = slots.Count();  // Nothing to repeat past the last.
    Hub().StartChallenge({.Level = last});
    // A start that finds no level must not leave the failure that a real start records.
    EXPECT_FALSE(Hub().RecordOf({.Level = last}).LevelEnded);
    EXPECT_FALSE(Hub().IsLevelRunning());
    EXPECT_TRUE(ComesUp("PJ_Menu"));
    EXPECT_TRUE(Shows("PJ_Menu/Unavailable")) << "the player is told";
    EXPECT_THAT(LogText(), testing::HasSubstr("level bulunamadi ! PJ_LevelScriptable/HardLevels/"));
}

TEST_F(ParkingJamTest, CarsThatArriveSideBySideTakeTurnsOntoTheRoad) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    Build(5, {{Saloon, Up, {0, 0, 0}}, {Saloon, Up, {1.8f, 0, 0}}});
    Swipe(1, AxisZ);
    Swipe(2, AxisZ);
    ASSERT_TRUE(RunUntil([] { return Car(1).IsQuery() && Car(2).IsQuery(); }, 2));
    // Both cars wait at almost the same share of the road, well within the gap a merging car
    // keeps. If each simply gave way to whoever is near, neither would ever go, so the order of
    // arrival has to decide.
    EXPECT_NEAR(Car(1).MyEntryPercent(), Car(2).MyEntryPercent(), PJ_CarController::IncreaseValue);
    EXPECT_TRUE(RunUntil([] { return Car(1).IsExiting() && Car(2).IsExiting(); }, 5)) << "neither may wait for ever";
    EXPECT_TRUE(RunUntil([] { return State() == PJ_GameStates::Complete; }, 20));
}

TEST(PJ_MergeRuleTest, ACarThatWaitedFirstMergesFirst) {
    using Other = PJ_MergeRule::Other;
    struct Case {
        const char* What;
        Other Car;
        bool Waits;
    };
    // Each row is one other car, seen from a car that wants to enter at 0.5. A distance of 0.03 is
    // near and 0.06 is not. A car on the road is measured by its road share, so the 0.2 beside it
    // plays no part; one that only waits counts only if it came first.
    const Case cases[] = {
        {"on the road within the gap", {.EntryShare = 0.2, .OnRoad = true, .RoadShare = 0.53}, true},
        {"on the road beyond the gap", {.EntryShare = 0.2, .OnRoad = true, .RoadShare = 0.56}, false},
        {"turning on nearby", {.EntryShare = 0.47, .Entering = true}, true},
        {"waiting nearby since before", {.EntryShare = 0.53, .Waiting = true, .CameFirst = true}, true},
        {"waiting nearby since later", {.EntryShare = 0.53, .Waiting = true}, false},
        {"waiting further off since before", {.EntryShare = 0.56, .Waiting = true, .CameFirst = true}, false},
        {"at the very same spot", {.EntryShare = 0.5, .Entering = true}, false},
    };
    for (const Case& test : cases) EXPECT_EQ(PJ_MergeRule::MustWait(0.5, {test.Car}), test.Waits) << test.What;
}

TEST_F(ParkingJamTest, OnlyAStandingCarMakesTheLastMoveLose) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    // Car 2 starts close to the road and car 1 far from it, so car 2 arrives while car 1 is still
    // driving.
    Build(2, SideBySide(-3.6f, 3.6f));
    Swipe(1, AxisZ);  // The long way up.
    Swipe(2, AxisZ);
    ASSERT_TRUE(RunUntil([] { return Car(2).IsQuery(); }, 2));
    EXPECT_TRUE(Car(1).IsMove());
    // Both moves are spent by now, but car 1 is moving and may still get out, so the level must
    // not be lost yet.
    EXPECT_EQ(State(), PJ_GameStates::Game);
    EXPECT_TRUE(RunUntil([] { return State() == PJ_GameStates::Complete; }, 20));

    Hub().StartChallenge({.Level = 2});
    Run(1);
    // The same car park with one move: car 2 takes it, car 1 is left standing with none, and the
    // level fails within 2 seconds, before car 2 has to be gone.
    Build(1, SideBySide(-3.6f, 3.6f));
    Swipe(2, AxisZ);
    EXPECT_TRUE(RunUntil([] { return State() == PJ_GameStates::Fail; }, 2));
    EXPECT_TRUE(ComesUp("AddMoves"));
}

TEST_F(ParkingJamTest, TheLevelIsWonAfterAPauseAndStaysWon) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    Build(2, SideBySide(0, 3.6f));
    Swipe(2, AxisZ);
    Swipe(1, AxisZ);
    // Stops in the short time when the last car has left but the win has not yet been declared, so
    // that the pause falls right into it.
    ASSERT_TRUE(RunUntil([] { return States().InSplineCars.empty() && States().OnStageCars.empty(); }, 20));
    TapOn("LevelSettings");
    Run(2);
    EXPECT_EQ(State(), PJ_GameStates::Settings);
    TapOn("Resume");
    EXPECT_TRUE(RunUntil([] { return State() == PJ_GameStates::Complete; }, 2)) << "the board is empty";
    States().Fail(PJ_FailCauses::OutOfMoves);
    EXPECT_EQ(State(), PJ_GameStates::Complete) << "nothing fails a won level";
    Run(Modal::RestSeconds);  // The window comes once the player rests.
    EXPECT_TRUE(Shows("LevelComplete"));
}

TEST_F(ParkingJamTest, CrashesOfOtherPairsAreNotDroppedAndTheirLockKeepsAPauseShut) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    // Two cars drive into two others in the same moment.
    Build(6, {{Saloon, Up, {-1.8f, 0, -1.8f}},
              {Saloon, Right, {-1.8f, 0, 0.9f}},
              {Saloon, Up, {1.8f, 0, -1.8f}},
              {Saloon, Right, {1.8f, 0, 0.9f}}});
    // Both cars are sent off directly, in the same frame. A swipe takes the pointer through press,
    // move and release, and the first crash's lock could keep out a second swipe.
    Car(1).GetMoveDirectionAndMove({0, 1});
    Car(3).GetMoveDirectionAndMove({0, 1});
    Run(0.5f);
    for (int car : {1, 3}) {
        EXPECT_TRUE(Car(car).IsStanding()) << car;
        // The car set out from -1.8 and the one across its way stands at 0.9, so a car whose crash
        // was missed would be well past -0.4 by now.
        EXPECT_LT(Car(car).Owner().LocalPosition().z, -0.4f) << car << " must not drive through";
    }
    // This crash locks the input again, and the settings are opened while the lock holds. Its end,
    // during the second that follows, must not open the input under the pause; only Resume may.
    Swipe(1, AxisZ);
    TapOn("LevelSettings");
    Run(1);
    EXPECT_FALSE(States().AllowsInput());
    TapOn("Resume");
    EXPECT_TRUE(States().AllowsInput());
}

TEST_F(ParkingJamTest, APedestrianEndsTheLevelWithoutOfferingMoves) {
    StartGame();
    Hub().StartChallenge({.Level = 2});
    Run(1);
    // The footpath is a short stretch around x = -1.8, right across car 1's way up, so the
    // pedestrian is hit wherever it is on its walk. With one move, the level is also out of moves
    // at that moment.
    Build(1, SideBySide(0, -3.6f), {}, {{{{-1.8f, 0, 5.05f}, {-1.6f, 0, 5.05f}}}});
    // It is seen at a glance on the board, as large as a parked car is wide.
    constexpr float SeenAcross = 48;  // Pixels of a 540-wide window.
    const std::vector<Rect> drawn = Screen::DrawnRects("Pedestrian");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GE(std::min(drawn.front().Size().x, drawn.front().Size().y), SeenAcross);
    Swipe(1, AxisZ);
    ASSERT_TRUE(RunUntil([] { return States().PedestrianHit; }, 2));
    EXPECT_TRUE(PJ_BoosterManager::Instance->HintBooster->IsGreyed());
    // Long enough for the crash lock to end while the level has not failed yet, which is when
    // input could wrongly open again.
    Run(0.5f);
    EXPECT_FALSE(States().AllowsInput()) << "the crash lock's end opens no input";
    EXPECT_TRUE(RunUntil([] { return State() == PJ_GameStates::Fail; }, 4));
    EXPECT_TRUE(Shows("PedestrianHit"));
    EXPECT_FALSE(Shows("AddMoves")) << "moves cannot mend a wreck, though the last one was spent";
}

TEST_F(ParkingJamTest, TheHandMovesFromCarToCarAndAHintThatFindsNoneIsKept) {
    StartGame();
    Hub().StartChallenge({.Level = 1});
    ASSERT_TRUE(RunUntil([] { return Shows("TutorialHand"); }, 1));
    PJ_TutorialManager& tutorial = *PJ_TutorialManager::Instance;
    // Kept to compare with later: nothing has moved in between, so asking for the hand again has
    // to choose the same car.
    PJ_CarController* first = tutorial.CurrentTutorialCar;
    tutorial.TurnOffTutorial();
    EXPECT_FALSE(tutorial.CurrentTutorialCar) << "a hidden hand shows no car";
    EXPECT_TRUE(tutorial.TryShowExitCarTutorial());
    EXPECT_TRUE(RunUntil([] { return Shows("TutorialHand"); }, 1));
    EXPECT_EQ(tutorial.CurrentTutorialCar.Get(), first);
    for (LevelId other : {LevelId{.IsEpic = true, .Level = 1}, LevelId{.Level = 2}}) {
        Hub().ReturnMainGame();
        Hub().StartChallenge(other);
        Run(0.5f);
        EXPECT_FALSE(Shows("TutorialHand")) << other.IsEpic;
    }

    // The obstacles close the column at both ends, so the car cannot leave and a hint can only
    // show the way with more room.
    Build(5, {{Saloon, Up, {0, 0, -0.9f}}},
          {{PJ_ObstacleTypes::Huni, Up, {0, 0, 1.8f}, {}, Vec3(1)},
           {PJ_ObstacleTypes::Huni, Up, {0, 0, -3.6f}, {}, Vec3(1)}});
    // Built at -0.9, the car is 2.7 from both obstacles, which would be a tie. At 0 it is 1.8 from
    // the upper and 3.6 from the lower, so the way down is longer.
    Car(1).Owner().SetLocalPosition({0, 0, 0});
    Prefs::SetInt("HintCount", 2);
    // The count was written to the saved settings directly, so the booster has to read it again
    // before it is pressed.
    PJ_BoosterManager::Instance->HintBooster->LoadBoosterCount();
    PJ_BoosterManager::Instance->HintBooster->ButtonOnClick();
    EXPECT_EQ(Prefs::GetInt("HintCount"), 1) << "the longer way is shown";
    tutorial.TurnOffTutorial();
    Car(1).GetMoveDirectionAndMove({0, 1});
    PJ_BoosterManager::Instance->HintBooster->ButtonOnClick();
    EXPECT_EQ(Prefs::GetInt("HintCount"), 1) << "the only car is on its way, and no hint is spent on nothing";
    Run(0.3f);
    EXPECT_TRUE(Shows("HintWarning"));
}

TEST_F(ParkingJamTest, StartingAgainAndCollectingStopOnlyTheModesOwnMotion) {
    StartGame();
    Object& outside = Spawn([](Object&) {});
    // A motion that belongs to nothing in the mode. It lasts 100 seconds, far longer than the
    // test, so if it is not playing at the end, the mode's clearing up has stopped it.
    const Tween spin = Tweens::Spin(outside, {0, 360, 0}, 100);
    Hub().StartChallenge({.Level = 2});
    Run(1);
    Build(1, SideBySide(0, 3.6f));
    Swipe(1, AxisZ);
    // Restarts in the same moment as the swipe, with the car on its way and the only move spent.
    // The lock must be open and the moves full again at once, with no frame in between.
    Hub().RestartLevel();
    EXPECT_FALSE(PJ_CarCrashManager::Instance->IsLocked());
    EXPECT_EQ(PJ_LevelController::Instance->RemainingLevelMoveCount,
              PJ_LevelController::Instance->CurrentLevelData->MoveCount);
    PJ_SkipLevelBooster& skip = *PJ_BoosterManager::Instance->SkipLevelBooster;
    skip.ButtonOnClick();
    // Skipping wins the level within the click itself, so the state is checked without a wait;
    // only the window with the reward needs the player to rest first.
    ASSERT_EQ(State(), PJ_GameStates::Complete);
    Run(Modal::RestSeconds);
    TapOn("Collect");
    Run(0.5f);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_TRUE(Hub().RecordOf({.Level = 2}).RewardCollected);
}

}  // namespace
}  // namespace tolltown

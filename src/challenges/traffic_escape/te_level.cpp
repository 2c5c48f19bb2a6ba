/*
 * Builds a traffic-escape level from its data and decides when it is won or lost. The controller
 * loads the asset and hands it to the creator, which clears the old board, spawns a road, follower
 * and car for each car road, and then resets camera, moves, jokers, input and tutorials. During
 * play the controller's Cars list is the shared truth: emptying it wins, and the move counter
 * reads it to tell whether the last move left a car standing.
 */
#include "challenges/traffic_escape/te_level.h"

#include "challenges/levels/board.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_panels.h"
#include "challenges/traffic_escape/te_tutorials.h"
#include "engine/storage/prefs.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr auto LevelNumberKey = "LevelNumber";

/// The line that a car drives: its road's legs, with each corner rounded.
Curve RoundedRoad(const std::vector<Vec3>& corners) {
    constexpr float Rounding = 2.2f;
    constexpr int StepsPerCorner = 14;
    std::vector<Vec3> points{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i];
        // Cuts at most 2.2 units into a leg, and less than half of it, so the curves at its two
        // ends cannot overlap: on a leg of 4, each takes 1.96.
        const auto toward = [&](Vec3 other) {
            return MoveTowards(corner, other, std::min(Rounding, glm::distance(corner, other) * 0.49f));
        };
        const Vec3 from = toward(corners[i - 1]), to = toward(corners[i + 1]);
        // Traces a quadratic curve that is pulled toward the corner without touching it. With cuts
        // at (0,0,7.8) and (2.2,0,10) around (0,0,10), the middle step lands on (0.55,0,9.45).
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float t = static_cast<float>(step) / StepsPerCorner;
            points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    points.push_back(corners.back());
    return {SplineKind::Linear, points};
}

}  // namespace

bool TE_LevelController::StartLevelWithIndex(int level, bool epic) {
    const std::optional<int> slot = Slots.SlotOf(level);
    std::optional<LevelData> asset = LoadLevel<LevelData>(epic ? TE_EpicLevels : TE_HardLevels, Slots, slot);
    // Returns before anything changes, so a level that cannot be loaded leaves the current board
    // and number as they were.
    if (!asset) return false;
    Log::Info("Current Level = LevelScriptable/Level-{}", Slots.LevelResourcesPaths[*slot]);
    // Set before the level is created, because the creator reads it for the board's name and the
    // game panel.
    LevelNumber = level;
    Prefs::SetInt(LevelNumberKey, level);
    TE_LevelCreator::Instance->CreateLevelWithLevelData(std::move(*asset));
    return true;
}

void TE_LevelController::RemoveCar(TE_CarController& car) {
    // A car that is already off the list is ignored, so the win is not reported twice.
    if (std::erase(Cars, &car) == 0) return;
    // Hidden and not destroyed, since OnRoadComplete still reads the car's move index after this
    // call.
    car.Follower->Owner().Hide();
    if (Cars.empty()) TE_UiManager::Instance->ChangeGameState(TE_GameState::LevelComplete);
}

TE_CarController* TE_LevelController::FindCarThatCanFinishRoad() const {
    const auto found = std::ranges::find_if(
        Cars, [](const TE_CarController* car) { return car->IsStanding() && car->CanIFinishDetect(); });
    return found == Cars.end() ? nullptr : found->Get();
}

void TE_LevelCreator::CreateLevelWithLevelData(LevelData level) {
    // Empties Cars as well, so the new cars are numbered from 1 and none of the old board's
    // remain.
    DestroyLevelParent();
    _currentLevelData = std::move(level);
    const std::string name = fmt::format("Level-{}", TE_LevelController::Instance->LevelNumber);
    _levelParent = Owner().Spawn(name, [this](Object& root) {
        for (const SplineData& path : _currentLevelData.SplinePointList) {
            if (path.IsRoad) InstantiateCarSpawner(root, path);
        }
        GroundPrefab(root.AddChild("Ground"), _currentLevelData);
        root.SetLocalRotation(Euler(_currentLevelData.LevelRotation));
    });
    GameStartFunction();
}

// Nests the car under a follower under its road. The follower does the driving, which leaves the
// car's local position free for the bump.
void TE_LevelCreator::InstantiateCarSpawner(Object& root, const SplineData& path) {
    auto& cars = TE_LevelController::Instance->Cars;
    auto& road = root.AddChild("CarRoad").Add<Spline>();
    road.SetCurve(RoundedRoad(path.SplinePoint));

    auto& follower = road.Owner().AddChild("CarSpawner").Add<SplineFollower>();
    follower.Path = road;
    follower.Follow = false;
    follower.Reverses = true;
    follower.SetPercent(0);

    Object& object = follower.Owner().AddChild(fmt::format("Car{}", cars.size() + 1));
    // The sweep in CanIFinishDetect looks at this layer alone; a car on another one would not
    // block any road.
    object.Layer = Layers::ChallengeCar;
    auto& box = object.Add<BoxCollider>();
    // Contact has to arrive as a trigger event, since the crash is played by OnTriggerEnter.
    box.IsTrigger = true;
    box.StandOnGround(TE_Board::CarSize);

    auto& car = object.Add<TE_CarController>();
    car.Follower = follower;
    car.RoadPoints = path.SplinePoint;
    CarPrefab(car, _currentLevelData.LevelCarType, path.Direction);
    cars.emplace_back(car);
}

void TE_LevelCreator::GameStartFunction() {
    const LevelData& level = _currentLevelData;
    TE_CameraController::Instance->SetPosition(level.CameraPosition);
    TE_GamePanel::Instance->SetLevel(TE_LevelController::Instance->LevelNumber, level.Mode);
    TE_MoveCountController::Instance->SetMoveCount(level.MoveCount);
    // Reads the stored counts, which undoes unsaved spending. It precedes StopChoosing, which
    // redraws the hammer's current count.
    TE_JokerManager::Instance->LoadJokerAmounts();
    TE_JokerManager::Instance->HammerJoker->StopChoosing();
    // A level lost on its last move leaves the lock on, and so does a board torn down in
    // mid-strike.
    TE_CarInputManager::Instance->RayIgnore = false;
    TE_UiManager::Instance->ChangeGameState(TE_GameState::Game);
    TE_TutorialManager::Instance->SetHandTutorialBool(level);
    TE_TutorialManager::Instance->HandTutorialStart();
    TE_JokerTutorialManager::Instance->TryShowFirstJokerInfos();
}

void TE_LevelCreator::DestroyLevelParent() {
    DiscardBoard(std::exchange(_levelParent, nullptr));
    // Without this, the search for a free car and the end check would still see cars of the
    // discarded board.
    TE_LevelController::Instance->Cars.clear();
}

void TE_MoveCountController::SetMoveCount(int moves) {
    _moveCount = moves;
    MoveCountText->Set(std::to_string(moves));
}

int TE_MoveCountController::DecreaseMoveCount() {
    SetMoveCount(_moveCount - 1);
    return _moveCount;
}

// Cars still driving off are not standing and do not count. If the last-move car leaves before an
// earlier one, nothing is lost, and the earlier car's removal then wins the level.
void TE_MoveCountController::CheckEndMove(int moveIndex) {
    if (moveIndex == 0 && std::ranges::any_of(TE_LevelController::Instance->Cars, &TE_CarController::IsStanding))
        TE_UiManager::Instance->ChangeGameState(TE_GameState::LevelFail);
}

}  // namespace tolltown

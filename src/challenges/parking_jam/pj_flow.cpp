/*
 * Turns a level number into a playable board and decides when that board is won or lost. The level
 * controller loads the asset and hands it to the creator, which tears down the old board, builds
 * the new one under a single root and then starts play. The ring road has to be built before the
 * theme, the cars, the triggers and the joints, because these take positions or a path from it.
 * During play the game state controller follows the cars through two lists, car park and ring
 * road; once both are empty it schedules the win, while Fail ends the level early.
 */
#include "challenges/parking_jam/pj_flow.h"

#include "challenges/levels/board.h"
#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "challenges/parking_jam/pj_panels.h"
#include "engine/storage/prefs.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr auto LevelNumberKey = "LevelNumber";  // Shared with the traffic-escape mode.
constexpr float PulseScale = 1.3f;
// One way of the pulse; up and back together take 0.4 s.
constexpr float PulseSeconds = 0.2f;
constexpr float JointHeight = 0.5f;
constexpr float JointInset = 0.9f;
constexpr float TriggerDepth = 0.4f;
constexpr float RoadSpeed = 16;
constexpr float WalkingSpeed = 1.3f;

// The recorded heights are dropped, so the whole curve lies level: (2, 7, 3) at height 0 becomes
// (2, 0, 3).
std::vector<Vec3> AtHeight(const std::vector<Vec3>& positions, float height) {
    std::vector<Vec3> points;
    for (Vec3 point : positions) points.emplace_back(point.x, height, point.z);
    return points;
}

Object& AddTrigger(Object& parent, std::string name, int layer, Vec3 center, Vec3 size) {
    Object& object = parent.AddChild(std::move(name), center);
    object.Layer = layer;
    auto& box = object.Add<BoxCollider>();
    box.IsTrigger = true;
    box.Size = size;
    return object;
}

}  // namespace

// The asset is loaded before any member is assigned, so a failed load does not disturb the level
// in play. The members must be set before the creator runs: it names the root after
// CurrentLevelIndex, and at the end of the build it takes the move count and the mode from
// CurrentLevelData.
bool PJ_LevelController::StartLevelWithIndex(int level, bool epic) {
    const LevelSlots& slots = epic ? EpicSlots : HardSlots;
    const std::optional<int> slot = slots.SlotOf(level);
    std::optional<PJ_Level> asset = LoadLevel<PJ_Level>(epic ? PJ_EpicLevels : PJ_HardLevels, slots, slot);
    if (!asset) return false;
    _isEpic = epic;
    LevelNumber = level;
    CurrentLevelIndex = *slot;
    Prefs::SetInt(LevelNumberKey, level);
    CurrentLevelData = std::move(asset);
    PJ_LevelCreator::Instance->CreateLevelWithLevelData(*CurrentLevelData);
    return true;
}

void PJ_LevelController::IncreaseMoveCount(int amount) {
    RemainingLevelMoveCount += amount;
    SetMoveCountText();
}

// The count is not held at zero here; the text clamps it, and the checks for a lost level accept
// anything below one.
void PJ_LevelController::SpendMove() {
    --RemainingLevelMoveCount;
    SetMoveCountText();
}

void PJ_LevelController::SetMoveCountText() {
    Object& counter = MoveCountText->Owner();
    // A pulse still running is dropped and the scale put back to 1 first. The new pulse returns to
    // the scale it starts from, so one begun at 1.2 in mid-pulse would leave the counter enlarged.
    Tweens::Kill(counter);
    counter.SetLocalScale(1);
    Tweens::Scale(counter, PulseScale, PulseSeconds).Looped(2, Loop::Yoyo);
    MoveCountText->Set(std::to_string(std::max(RemainingLevelMoveCount, 0)));
}

void PJ_EnvironmentPieceController::GetMyData(const PJ_LevelEnvironmentData& data) {
    Type = data.Type;
    Owner().Name = NameOf(Type);
    Vec3 position = data.Position;
    // Joint pieces ignore the recorded height and sit level with those that
    // CreateRoadAdderAndSetPositionRotation adds.
    if (Type == PJ_EnvironmentTypes::RoadAdder) position.y = JointHeight;
    Owner().SetPosition(Owner().Parent()->ToWorld(position));
    Owner().SetRotation(Euler(data.Rotation));
    // A scale of all zeros becomes 1; taken literally, it would shrink the piece to nothing.
    Owner().SetLocalScale(data.Scale == Vec3{} ? Vec3(1) : data.Scale);
}

void PJ_ThemeSidesHolder::PlaceYourSelf(const Spline& ringRoad) {
    if (LeftUpperCrossSide) LeftUpperCrossSide->SetPosition(ringRoad.PointPosition(PJ_LevelCreator::LeftUpperPoint));
    if (RightBottomCrossSide)
        RightBottomCrossSide->SetPosition(ringRoad.PointPosition(PJ_LevelCreator::RightBottomPoint));
}

// GameStartFunction has to come last, because Begin fills the car-park list from the cars built
// here and the panels show this level's numbers.
void PJ_LevelCreator::CreateLevelWithLevelData(const PJ_Level& level) {
    DestroyActiveLevel();
    Object& root = Owner().AddChild(fmt::format("Level-{}", PJ_LevelController::Instance->CurrentLevelIndex + 1));
    _levelRoot = root;
    CreateObstacles(root, level);
    CreateRoadMeshSplines(root, level);
    CreateEnvironments(root, level);
    CreateAndSetThemes(root, level);
    CreatePedestrianSplines(root, level);
    CreateCars(root, level);
    CreateRoadTriggers(root);
    CreateRoadAdderAndSetPositionRotation(root);
    SetCameraSettings(level);
    GameStartFunction();
}

void PJ_LevelCreator::CreateObstacles(Object& root, const PJ_Level& level) {
    for (const PJ_LevelObstaclesData& record : level.ObstaclesData) {
        Object& object = root.AddChild("Obstacle");
        object.Layer = Layers::ChallengeObstacle;
        auto& collider = object.Add<BoxCollider>();
        collider.IsTrigger = true;
        auto& obstacle = object.Add<PJ_Obstacle>();
        obstacle.MyCollider = collider;
        obstacle.GetMyData(record, ObstaclePrefab);
        if (Object* model = object.Find("Model")) OnEnableScaleAnimation(*model);
    }
}

void PJ_LevelCreator::CreateRoadMeshSplines(Object& root, const PJ_Level& level) {
    for (const PJ_LevelSplineData& record : level.RoadSplinesData) {
        const Curve curve(SplineKind::BSpline, AtHeight(record.Positions, PJ_Board::RoadHeight));
        if (SplineMeshPrefab) SplineMeshPrefab(root.AddChild("LevelSplineMesh"), curve, record.ChannelZeroMeshCount);
        auto& path = root.AddChild("LevelSpline").Add<Spline>();
        path.SetCurve(curve);
        // With several records the last one becomes the ring road. At least one is needed, since
        // the later steps dereference it.
        _createdSpline = path;
    }
}

void PJ_LevelCreator::CreateEnvironments(Object& root, const PJ_Level& level) {
    for (const PJ_LevelEnvironmentData& record : level.EnvironmentsData) {
        Object& object = root.AddChild("Environment");
        object.Add<PJ_EnvironmentPieceController>().GetMyData(record);
        if (EnvPiecePrefab) EnvPiecePrefab(object, record.Type);
    }
}

void PJ_LevelCreator::CreateAndSetThemes(Object& root, const PJ_Level& level) {
    auto& holder = root.AddChild(fmt::format("Theme{}", static_cast<int>(level.ThemeType))).Add<PJ_ThemeSidesHolder>();
    if (ThemePrefab) ThemePrefab(holder, level.ThemeType);
    // This waits until the template has run, as that is where the two sides can be filled in.
    holder.PlaceYourSelf(*_createdSpline);
}

// Each record gives one footpath and one pedestrian, who starts at its beginning. Turning round at
// the ends is left to PJ_Pedestrian, which reverses the follower's speed.
void PJ_LevelCreator::CreatePedestrianSplines(Object& root, const PJ_Level& level) {
    for (const PJ_PedestrianSplineData& record : level.PedestrianSplinesData) {
        const Curve curve(SplineKind::CatmullRom, AtHeight(record.Positions, PJ_Board::FootHeight));
        Object& footpath = root.AddChild("PedestrianSpline");
        auto& path = footpath.Add<Spline>();
        path.SetCurve(curve);
        if (PedestrianSplinePrefab) PedestrianSplinePrefab(footpath, curve);

        Object& walker = root.AddChild("Pedestrian");
        walker.Layer = Layers::ChallengeTrigger;
        auto& box = walker.Add<BoxCollider>();
        box.IsTrigger = true;
        box.StandOnGround(PJ_Board::PedestrianSize);
        auto& follower = walker.Add<SplineFollower>();
        follower.Path = path;
        follower.Speed = WalkingSpeed;
        follower.SetPercent(0);
        auto& pedestrian = walker.Add<PJ_Pedestrian>();
        pedestrian.MyFollower = follower;
        if (PedestrianPrefab) PedestrianPrefab(pedestrian);
    }
}

void PJ_LevelCreator::CreateCars(Object& root, const PJ_Level& level) {
    _cars.clear();
    for (const PJ_LevelCarData& record : level.CarsData) {
        Object& object = root.AddChild(fmt::format("PJ_Car{}", _cars.size() + 1));
        object.Layer = Layers::ChallengeCar;
        auto& box = object.Add<BoxCollider>();
        box.IsTrigger = true;
        auto& follower = object.Add<SplineFollower>();
        follower.Path = _createdSpline;
        // The follower gets its road now but stays off, or the parked car would be carried along
        // the ring before it has merged.
        follower.Follow = false;
        follower.Speed = RoadSpeed;
        auto& animations = object.Add<PJ_CarAnimationController>();
        object.Add<PJ_ExplosionEffect>();
        auto& car = object.Add<PJ_CarController>();
        car.MyAnimationContoller = animations;
        car.MySplineFollower = follower;
        car.SplineComputer = _createdSpline;
        car.MyBoxCollider = box;
        car.GetMyData(record, CarModelPrefab);
        // The lambda refers to the child object itself, which belongs to the root, so it stays
        // valid after this pass of the loop.
        follower.EndReached.Subscribe(&car, [&object] { object.Hide(); });  // Off the screen by then.
        OnEnableScaleAnimation(car.ActiveCarInfoGetter->Owner());
        _cars.emplace_back(car);
    }
}

// Four strips frame the inner edge of the ring road, where a car from the car park meets it. Each
// edge is a road point moved inwards by half the road's width: with a point at x = -6 and a width
// of 2, the left edge lies at -5. Points 1, 6, 3 and 9 stand for left, right, top and bottom, so a
// road with another point order would misplace the strips.
void PJ_LevelCreator::CreateRoadTriggers(Object& root) {
    const Spline& ring = *_createdSpline;
    const float inner = PJ_Board::RoadWidth / 2;
    const float left = root.ToLocal(ring.PointPosition(1)).x + inner;
    const float right = root.ToLocal(ring.PointPosition(6)).x - inner;
    const float top = root.ToLocal(ring.PointPosition(3)).z - inner;
    const float bottom = root.ToLocal(ring.PointPosition(9)).z + inner;
    const float height = PJ_Board::ColliderHeight;
    // The added depth closes the corners. With edges at -5 and 5 the strip is 10.4 long and
    // reaches from -5.2 to 5.2, level with the outer faces of the two side strips.
    const Vec3 across{right - left + TriggerDepth, height, TriggerDepth};
    const Vec3 along{TriggerDepth, height, top - bottom + TriggerDepth};
    const float middleX = (left + right) / 2, middleZ = (top + bottom) / 2;
    for (const auto& [center, size] : {std::pair{Vec3{middleX, height / 2, top}, across},
                                       {Vec3{middleX, height / 2, bottom}, across},
                                       {Vec3{left, height / 2, middleZ}, along},
                                       {Vec3{right, height / 2, middleZ}, along}}) {
        AddTrigger(root, "RoadTrigger", Layers::ChallengeTrigger, center, size).Add<PJ_RoadTrigger>();
    }
}

void PJ_LevelCreator::CreateRoadAdderAndSetPositionRotation(Object& root) {
    if (!RoadAdderPrefab) return;
    const auto point = [&](int index) { return root.ToLocal(_createdSpline->PointPosition(index)); };
    // One joint for each side, in the order top, bottom, left, right, moved towards the inside of
    // the ring: a top point at z = 10 gives 9.1, a bottom point at z = -10 gives -9.1. Points up
    // to index 12 are read.
    const std::array<std::pair<Vec3, float>, 4> joints{{
        {{point(3).x, JointHeight, point(3).z - JointInset}, 90},
        {{point(9).x, JointHeight, point(9).z + JointInset}, 90},
        {{point(12).x + JointInset, JointHeight, point(12).z}, 0},
        {{point(6).x - JointInset, JointHeight, point(6).z}, 0},
    }};
    for (const auto& [at, yaw] : joints) {
        Object& joint = root.AddChild("RoadAdder", at);
        joint.SetLocalRotation(Euler(0, yaw, 0));
        RoadAdderPrefab(joint);
    }
}

void PJ_LevelCreator::SetCameraSettings(const PJ_Level& level) {
    Object& eye = Cam->Owner();
    eye.SetLocalPosition(level.CameraPosition).SetLocalRotation(Euler(level.CameraRotation));
    Cam->FieldOfView = level.CameraFieldOfView;
    eye.Show();
}

void PJ_LevelCreator::GameStartFunction() {
    PJ_LevelController& controller = *PJ_LevelController::Instance;
    PJ_GameStateController::Instance->Begin();
    PJ_TutorialManager::Instance->FirstLevelTutorial();
    PJ_GamePanel::Instance->SetLevelNumber();
    // Loaded afresh for each board, so a replay does not inherit a count that was used up or
    // topped up.
    controller.RemainingLevelMoveCount = controller.CurrentLevelData->MoveCount;
    controller.SetMoveCountText();
    PJ_GamePanel::Instance->SetLevelModeText(controller.CurrentLevelData->Mode);
    PJ_BoosterManager::Instance->CheckCounts();
}

// CancelCalls drops the creator's delayed calls, among them a pending win that could otherwise
// come due during the next board.
void PJ_LevelCreator::DestroyActiveLevel() {
    CancelCalls();
    PJ_CarCrashManager::Instance->Clear();
    PJ_TutorialManager::Instance->TurnOffTutorial();
    // The member is emptied before the board is discarded, so a GameOverCheck that runs meanwhile
    // finds no level and schedules nothing.
    DiscardBoard(std::exchange(_levelRoot, nullptr));
    _cars.clear();
    PJ_GameStateController::Instance->ClearLists();
}

void PJ_GameStateController::Begin() {
    ClearLists();
    for (PJ_CarController* car : PJ_LevelCreator::Instance->AllCars()) AddCarToList(*car);
    PedestrianHit = false;
    FailCause = PJ_FailCauses::OutOfMoves;
    // Assigned directly to get past the guard in ChangeGameState: after a won level it would
    // refuse the change to Game, and the new level would count as complete.
    CurrentGameState = PJ_GameStates::Settings;
    ChangeGameState(PJ_GameStates::Game);
}

void PJ_GameStateController::ChangeGameState(PJ_GameStates state) {
    using enum PJ_GameStates;
    // A won level stays won, whatever a car still on its way runs into.
    if (CurrentGameState == Complete && state != Complete) return;
    // Only the end states are filtered. Game after Game passes and checks for the win again, and a
    // failed level may return to Game.
    if (state == CurrentGameState && (state == Complete || state == Fail)) return;
    CurrentGameState = state;
    PJ_UiManager::Instance->SetGameState(state);
    // The last car may have left while the level was paused.
    if (state == Game) GameOverCheck();
}

// The first failure settles the cause, since later calls return at once.
void PJ_GameStateController::Fail(PJ_FailCauses cause) {
    if (CurrentGameState == PJ_GameStates::Complete || CurrentGameState == PJ_GameStates::Fail) return;
    FailCause = PedestrianHit ? PJ_FailCauses::Pedestrian : cause;  // More moves cannot mend a wreck.
    ChangeGameState(PJ_GameStates::Fail);
}

void PJ_GameStateController::AddCarToList(PJ_CarController& car) {
    if (std::find(OnStageCars.begin(), OnStageCars.end(), &car) == OnStageCars.end()) OnStageCars.emplace_back(car);
}

// No win check here: that happens when a car leaves the ring-road list. Removing a car that is not
// listed does nothing, so the boosters hear of the empty car park only when the last car really
// goes.
void PJ_GameStateController::RemoveFromCarList(PJ_CarController& car) {
    if (std::erase(OnStageCars, &car) == 0) return;
    if (OnStageCars.empty()) PJ_BoosterManager::Instance->SetTempDisableStates();
}

void PJ_GameStateController::AddToSplineCarsList(PJ_CarController& car) {
    if (std::find(InSplineCars.begin(), InSplineCars.end(), &car) == InSplineCars.end()) InSplineCars.emplace_back(car);
}

// Only a real removal checks for the win, so a car that touches the exit twice does not start a
// second countdown.
void PJ_GameStateController::RemoveFromSplineCarsList(PJ_CarController& car) {
    if (std::erase(InSplineCars, &car) > 0) GameOverCheck();
}

void PJ_GameStateController::ClearLists() {
    OnStageCars.clear();
    InSplineCars.clear();
}

// The root test keeps the empty lists between two boards from counting as a win.
void PJ_GameStateController::GameOverCheck() {
    if (!OnStageCars.empty() || !InSplineCars.empty() || !PJ_LevelCreator::Instance->LevelGameobject()) return;
    PJ_LevelCreator::Instance->AfterUnscaled(
        WinDelay,
        [this] {
            // The conditions are tested again because play may have been paused or lost during the
            // delay. After a pause nothing happens here, and the return to Game starts the delay
            // anew.
            if (OnStageCars.empty() && InSplineCars.empty() && CurrentGameState == PJ_GameStates::Game)
                ChangeGameState(PJ_GameStates::Complete);
        },
        "Win");
}

// Being listed is not enough: a car that waits to merge is not parked, so it does not count
// either.
bool PJ_GameStateController::AnyStandingCar() const {
    return std::ranges::any_of(OnStageCars, &PJ_CarController::IsStanding);
}

}  // namespace tolltown

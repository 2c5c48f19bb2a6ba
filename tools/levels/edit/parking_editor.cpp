/*
 * Builds the car park scene once, from a level file or a generated empty park, and turns the
 * pieces standing in the spawner's holders back into a PJ_Level when asked. That level has two
 * sources: the holders and the level camera give the pieces, the paths and the view, while the
 * loader's Level gives the remaining fields. BuildScene must run first, since it fills the four
 * references that the other methods use without a test. Snapshot and Restore carry the same level
 * through text, and a save refreshes the loader's Level so that both sources agree again.
 */
#include "levels/edit/parking_editor.h"

#include "challenges/authoring/level_counters.h"
#include "challenges/authoring/level_editor.h"
#include "challenges/authoring/selection_base_helper.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "engine/physics/collider.h"
#include "levels/challenges/any_level.h"
#include "levels/challenges/finishing.h"
#include "levels/challenges/level_writer.h"
#include "levels/challenges/parking_plan.h"
#include "levels/edit/selection.h"
#include "scenes/challenges/challenges.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr glm::ivec2 NewParkSize{4, 5};
// A fixed seed, so a new level with the same number starts with the same dice each time the editor
// opens.
constexpr std::uint64_t SceneryDice = 7;
constexpr float ViewPitch = 90;
constexpr float ViewDistanceShare = 1.5f;  // Of the level camera's height.

/// The level `into` with its pieces, its camera and its paths taken from `scene`.
void TakeScene(PJ_Level& into, const PJ_Level& scene) {
    // What is not copied here keeps the value in `into`, such as the theme, the rewards,
    // AddMoveCount, Mode and IsEpic. A further field that the holders decide must be added here,
    // or Current and SaveNew would keep the loader's older value.
    into.CameraPosition = scene.CameraPosition;
    into.CameraRotation = scene.CameraRotation;
    into.CameraFieldOfView = scene.CameraFieldOfView;
    into.CarsData = scene.CarsData;
    into.EnvironmentsData = scene.EnvironmentsData;
    into.ObstaclesData = scene.ObstaclesData;
    into.RoadSplinesData = scene.RoadSplinesData;
    into.PedestrianSplinesData = scene.PedestrianSplinesData;
    // The heights at which the scene shows roads and footpaths are not read, so the file keeps them on the ground.
    for (PJ_LevelSplineData& road : into.RoadSplinesData) road.Positions = AtHeight(road.Positions, 0);
    for (PJ_PedestrianSplineData& path : into.PedestrianSplinesData) path.Positions = AtHeight(path.Positions, 0);
}

// Gives the spawner one builder for each kind of piece. The spawner keeps the builders and runs
// them after this function has returned, so each captures its own copy of the Ref; the
// PJ_LevelCreator must stay in the scene for as long as pieces can be added.
void FillTemplates(LevelEditorObjectSpawner& spawner, const PJ_LevelCreator& looks) {
    const Ref<const PJ_LevelCreator> source = &looks;
    spawner.CarPrefab = [source](Object& object, const PJ_LevelCarData& record) {
        object.Layer = Layers::ChallengeCar;
        auto& box = object.Add<BoxCollider>();
        box.IsTrigger = true;
        auto& animations = object.Add<PJ_CarAnimationController>();
        auto& car = object.Add<PJ_CarController>();
        car.MyAnimationContoller = animations;
        car.MyBoxCollider = box;
        car.GetMyData(record, source->CarModelPrefab);
    };
    spawner.ObstaclePrefab = [source](Object& object, const PJ_LevelObstaclesData& record) {
        object.Layer = Layers::ChallengeObstacle;
        auto& collider = object.Add<BoxCollider>();
        collider.IsTrigger = true;
        auto& obstacle = object.Add<PJ_Obstacle>();
        obstacle.MyCollider = collider;
        obstacle.GetMyData(record, source->ObstaclePrefab);
    };
    spawner.EnvPiecePrefab = [source](Object& object, const PJ_LevelEnvironmentData& record) {
        object.Add<PJ_EnvironmentPieceController>().GetMyData(record);
        source->EnvPiecePrefab(object, record.Type);
    };
    spawner.SplinePrefab = [source](Object& road, const PJ_LevelSplineData& record) {
        // A B-spline rounds off the corners between its points and need not touch them; the
        // footpath below uses Catmull-Rom, which runs through its points. Component and mesh get
        // the same curve, so they agree.
        const Curve curve(SplineKind::BSpline, record.Positions);
        road.Add<Spline>().SetCurve(curve);
        source->SplineMeshPrefab(road, curve, record.ChannelZeroMeshCount);
    };
    spawner.PedestrianSpline = [source](Object& footpath, const PJ_PedestrianSplineData& record) {
        const Curve curve(SplineKind::CatmullRom, record.Positions);
        footpath.Add<Spline>().SetCurve(curve);
        source->PedestrianSplinePrefab(footpath, curve);
    };
}

}  // namespace

ParkingEditor::ParkingEditor(const EditorRequest& request) : LevelEditorKind(request, "停车挑战") {}

void ParkingEditor::BuildScene(Object& scene, EditorCamera& camera) {
    PJ_Level level;
    if (_asset.IsNew) {
        RandomStream dice(SceneryDice);
        level = BuildParkingLevel({.Size = NewParkSize}, false, PJ_HardLevels.NextNumberIn(_request.Assets), dice);
    } else {
        level = ReadLevelFileAs<PJ_Level>(_request.Assets / _asset.FileIn(PJ_HardLevels, PJ_EpicLevels));
    }

    // The game's own rules and looks, which the pieces ask for while they are built: the theme, the lists of cars.
    Object& game = scene.AddChild("Game");
    game.Hide();
    game.Add<PJ_GameStateController>();
    // Must be set before UploadLevel below, which builds the first pieces.
    game.Add<PJ_LevelController>().CurrentLevelData = level;
    auto& looks = game.Add<PJ_LevelCreator>();
    FillParkingTemplates(looks);

    Object& eye = scene.AddChild("Main Camera");
    eye.Add<SelectionBaseHelper>();
    auto& levelCamera = eye.Add<Camera>();
    levelCamera.SetEnabled(false);  // It only holds the level's view; the editor's camera draws.

    Object& tools = scene.AddChild("LevelEditor");
    auto& spawner = tools.Add<LevelEditorObjectSpawner>();
    _spawner = spawner;
    FillTemplates(spawner, looks);
    spawner.SplineRecord = level.RingRoad();
    spawner.SplineRecord.Positions = AtHeight(spawner.SplineRecord.Positions, LevelUploader::RoadHeight);
    // The footpath's ends come from the road's first point, moved by two units and then mirrored
    // in x, at the same z. A corner at x = -6 gives a path from x = -4 to x = 4.
    const Vec3 corner = spawner.SplineRecord.Positions.front();
    spawner.PedestrianSplineRecord.Positions = {{corner.x + 2, PJ_Board::FootHeight, corner.z},
                                                {-corner.x - 2, PJ_Board::FootHeight, corner.z}};

    auto& uploader = tools.Add<LevelUploader>();
    _uploader = uploader;
    uploader.Spawner = spawner;
    uploader.MainCamera = levelCamera;
    uploader.Level = level;
    // Takes no arguments, so the spawner with its templates, the camera and the level must all be
    // assigned by now.
    uploader.UploadLevel();

    auto& saver = tools.Add<PJ_LevelEditor>();
    _saver = saver;
    saver.ObjectSpawner = spawner;
    saver.MainCamera = levelCamera;
    saver.Assets = _request.Assets;
    saver.SetEpic(_asset.Epic);
    saver.SetPath();
    _counter = tools.Add<PJ_LevelDataMoveCountSetter>();

    // A level camera at height 20 gives a view distance of 20 * 1.5 = 30.
    camera.Frame({}, level.CameraPosition.y * ViewDistanceShare, ViewPitch);
}

std::vector<ToolPanel> ParkingEditor::Panels() {
    return ParkingPanels(*this);
}

// Const for the editor, but it replaces the counter's Levels with this one level, which is where
// the MoveCount panel reads its figure. The loader's Level is copied and not changed, so calling
// this saves nothing.
PJ_Level ParkingEditor::Current() const {
    PJ_Level scene;
    FillLevelFromHolders(scene, *_spawner, _uploader->MainCamera.Get());

    PJ_Level level = *_uploader->Level;
    TakeScene(level, scene);
    _counter->Levels = {level};
    _counter->SetMoveCountOfLevels(level.AddMoveCount);
    return _counter->Levels.front();
}

std::filesystem::path ParkingEditor::Save() {
    if (_asset.IsNew) return SaveNew();
    const std::string name = _asset.FileIn(PJ_HardLevels, PJ_EpicLevels);
    // WriteCheckedLevel throws for a level that fails its proof. The loader's Level is replaced
    // only after that call, so a refused save leaves both the file and the loader as they were.
    const PJ_Level level = Current();
    WriteCheckedLevel(_request.Assets / name, level);
    Log::Info("{} kaydedildi", name);
    *_uploader->Level = level;
    return _request.Assets / name;
}

// Can also run for a level that came from a file, through the panel's SaveNewLevel: it then adds
// another level and the editor moves on to that one.
std::filesystem::path ParkingEditor::SaveNew() {
    NewLevel made = _saver->SaveNewLevel();
    PJ_Level level = *_uploader->Level;
    TakeScene(level, made.Level);
    level.IsEpic = made.Level.IsEpic;
    const LevelAsset target{false, level.IsEpic,
                            (level.IsEpic ? PJ_EpicLevels : PJ_HardLevels).NextNumberIn(_request.Assets)};
    // The mode depends on the number that the level is about to get, so it is set after `target`
    // and replaces the mode taken from the loader.
    level.Mode = level.IsEpic ? ChallengeLevelModes::EPIC : ModeOf(target.Number);
    _counter->Levels = {level};
    _counter->SetMoveCountOfLevels(level.AddMoveCount);
    level = _counter->Levels.front();

    // Saving emptied the holders; whatever the check says, the scene comes back from what was saved.
    const PJ_Level before = *_uploader->Level;
    _uploader->Level = level;
    _uploader->UploadLevel();
    std::string entries;
    try {
        entries = WriteNewLevel(_request.Assets, PJ_Lists, target, level);
    } catch (const std::runtime_error&) {
        // The loader gets its old fields back, Mode and IsEpic among them, but keeps the pieces
        // just uploaded, so that UploadLevel still shows the user's work. `_asset` is untouched,
        // so a new level is still new at the next save.
        _uploader->Level = before;
        TakeScene(*_uploader->Level, level);
        throw;
    }
    if (!entries.empty()) Log::Info("{}", entries);
    // Only after the write has succeeded: from here on IsNew is false, and Save writes over this
    // file.
    _asset = target;
    return _request.Assets / made.Name;
}

// Reads the piece's fields and place into a record, has the spawner make a new object from it, and
// then removes the old one. The caller's reference is to the old piece, so it must not be used for
// further edits.
void ParkingEditor::Rebuild(Object& piece) {
    Object* holder = piece.Parent();
    const LevelEditorObjectSpawner& spawner = *_spawner;
    const bool held =
        holder && std::ranges::any_of(std::array{spawner.CarParent, spawner.ObstacleParent, spawner.EnvParent,
                                                 spawner.SplinesParent, spawner.PedestrianSplineParent},
                                      [&](const Ref<Object>& one) { return one.Get() == holder; });
    if (!held || !piece.IsActiveInScene()) return;  // Its holder is gone, and the piece with it.
    // The record holds places in the holder's space, while Position is in world space. With a
    // holder at x = 10, a piece at x = 12 is recorded at x = 2.
    const Vec3 at = holder->ToLocal(piece.Position());
    const Vec3 angles = ToEuler(piece.LocalRotation());
    Object* made = nullptr;
    if (const auto* car = piece.Get<PJ_CarController>()) {
        made = &_spawner->AddCar({car->CarType, car->MyLookDirection, at, piece.LocalScale()});
        made->Name = piece.Name;
    } else if (const auto* obstacle = piece.Get<PJ_Obstacle>()) {
        made = &_spawner->AddObstacle(
            {obstacle->Type, obstacle->MyLookDirection_OBSTACLE, at, angles, piece.LocalScale()});
    } else if (const auto* scenery = piece.Get<PJ_EnvironmentPieceController>()) {
        made = &_spawner->AddEnvironment({scenery->Type, at, angles, piece.LocalScale()});
    } else if (const auto* count = piece.Get<PJ_RoadSplineMeshCount>()) {
        made = &_spawner->AddRoadSpline({WorldPointsOf(*piece.Get<Spline>()), count->ChannelZeroMeshCount});
    }
    // A footpath has none of the four components tested above, so it ends here and stays as it is.
    if (!made) return;
    made->SetSiblingIndex(piece.SiblingIndex());
    // Once hidden, the old piece is no longer active, so another Rebuild of it stops at the check
    // above and makes no second copy.
    piece.Hide();
    piece.Destroy();
    Selection::Instance->Select(made);
}

std::string ParkingEditor::Snapshot() const {
    return LevelToText(Current());
}

// The text is read in full before the loader's Level is assigned, so unreadable text leaves the
// scene alone. `_asset` does not change, so the next save goes to the same place as before.
void ParkingEditor::Restore(const std::string& snapshot) {
    _uploader->Level = ReadLevel<PJ_Level>(Content::FromText(snapshot, "snapshot"));
    _uploader->UploadLevel();
}

std::string ParkingEditor::Keeps(const Object& object) const {
    const LevelEditorObjectSpawner& spawner = *_spawner;
    for (const Ref<Object>& holder : {spawner.CarParent, spawner.ObstacleParent, spawner.EnvParent,
                                      spawner.SplinesParent, spawner.PedestrianSplineParent}) {
        // An empty answer permits the deletion. Without the test of `holder`, a missing holder
        // would equal the missing parent of a top object, and that object could be deleted. Only
        // direct children count, not parts deeper inside a piece.
        if (holder && object.Parent() == holder.Get()) return {};
    }
    return "only a piece in one of LevelEditor's holders can be deleted; the holders, the tools and the camera stay";
}

std::unique_ptr<EditorKind> MakeParkingEditor(const EditorRequest& request) {
    return std::make_unique<ParkingEditor>(request);
}

}  // namespace tolltown

/*
 * Turns the pieces under the spawner's holders into a parking-jam level, and a level back into
 * pieces. Both savers go through SaveInto, which settles the name and then has SaveLevelData fill
 * the record and clear the holders. LevelUploader goes the other way: it renews the holders first,
 * because the spawner's Add methods put their pieces under them, then adds one piece for each
 * record and places the camera.
 */
#include "challenges/authoring/level_editor.h"

#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "engine/spline/spline.h"

namespace tolltown {
namespace {

/// Euler angles from -180 to 180, as a designer writes them.
Vec3 AnglesOf(Quat rotation) {
    Vec3 angles = ToEuler(rotation);
    // An angle of 350 becomes -10, while exactly 180 stays as it is.
    for (int axis = 0; axis < 3; ++axis) {
        if (angles[axis] > 180) angles[axis] -= 360;
    }
    return angles;
}

/// Each step names its holder when it is missing, in the tools' own words.
const Object* Holder(const Ref<Object>& holder, std::string_view missing) {
    if (holder) return holder.Get();
    Log::Info("{}", missing);
    return nullptr;
}

/// Shown children only: a deleted piece is hidden at once and gone at the end of the frame.
auto Pieces(const Object& holder) {
    return holder.Children() | std::views::filter([](const Object& child) { return child.IsActive(); });
}

void FillRoads(PJ_Level& level, const Object& holder) {
    for (const Object& road : Pieces(holder)) {
        const Spline* spline = road.GetInChildren<Spline>();
        if (!spline) continue;
        // World points are stored, so a road that was moved as a whole is saved where it stands. A
        // road without PJ_RoadSplineMeshCount leaves the record's default count.
        PJ_LevelSplineData& record = level.RoadSplinesData.emplace_back(WorldPointsOf(*spline));
        // The record keeps its mesh count, so that a level loaded and saved again keeps its road's look.
        if (const auto* count = road.Get<PJ_RoadSplineMeshCount>())
            record.ChannelZeroMeshCount = count->ChannelZeroMeshCount;
    }
}

void FillCars(PJ_Level& level, const Object& holder) {
    for (const Object& piece : Pieces(holder)) {
        if (const auto* car = piece.Get<PJ_CarController>()) {
            // The position is the world's but the scale is the piece's own below its holder, so a
            // scaled holder would not show in the record.
            level.CarsData.push_back({car->CarType, car->MyLookDirection, piece.Position(), piece.LocalScale()});
        }
    }
}

void FillObstacles(PJ_Level& level, const Object& holder) {
    for (const Object& piece : Pieces(holder)) {
        if (const auto* obstacle = piece.Get<PJ_Obstacle>()) {
            level.ObstaclesData.push_back({obstacle->Type, obstacle->MyLookDirection_OBSTACLE, piece.Position(),
                                           AnglesOf(piece.Rotation()), piece.LocalScale()});
        }
    }
}

void FillScenery(PJ_Level& level, const Object& holder) {
    for (const Object& piece : Pieces(holder)) {
        if (const auto* scenery = piece.Get<PJ_EnvironmentPieceController>()) {
            level.EnvironmentsData.push_back(
                {scenery->Type, piece.Position(), AnglesOf(piece.Rotation()), piece.LocalScale()});
        }
    }
}

void FillFootpaths(PJ_Level& level, const Object& holder) {
    for (const Object& footpath : Pieces(holder)) {
        const Spline* spline = footpath.GetInChildren<Spline>();
        if (!spline) continue;
        level.PedestrianSplinesData.push_back({WorldPointsOf(*spline)});
    }
}

// The folder must end in "/", since the file name is joined straight to it: "PJ_LevelScriptable/"
// and 31 give "PJ_LevelScriptable/Level-31.json". Nothing is written to disk here; the caller gets
// the name and the level to store.
NewLevel SaveInto(std::string folder, const std::filesystem::path& assets, const std::function<void(PJ_Level&)>& fill) {
    NewLevel made{fmt::format("{}Level-{}.json", folder, LevelFolder{folder}.NextNumberIn(assets))};
    fill(made.Level);
    return made;
}

}  // namespace

std::vector<Vec3> WorldPointsOf(const Spline& spline) {
    std::vector<Vec3> points;
    for (int i = 0; i < spline.PointCount(); ++i) points.push_back(spline.PointPosition(i));
    return points;
}

std::vector<Vec3> AtHeight(std::vector<Vec3> points, float height) {
    for (Vec3& point : points) point.y = height;
    return points;
}

// The records are appended, so a level that already has some keeps them and gains the holders'
// pieces as well; the savers pass a fresh one. Without a camera the three camera fields stay as
// they were.
void FillLevelFromHolders(PJ_Level& level, const LevelEditorObjectSpawner& spawner, const Camera* camera) {
    if (const Object* holder = Holder(spawner.SplinesParent, "SplinesParent bos")) FillRoads(level, *holder);
    if (const Object* holder = Holder(spawner.CarParent, "CarParentt bos")) FillCars(level, *holder);
    if (const Object* holder = Holder(spawner.ObstacleParent, "ObstacleParent bos")) FillObstacles(level, *holder);
    if (const Object* holder = Holder(spawner.EnvParent, "EnvParent bos")) FillScenery(level, *holder);
    if (camera) {
        level.CameraPosition = camera->Owner().Position();
        level.CameraRotation = AnglesOf(camera->Owner().Rotation());
        level.CameraFieldOfView = camera->FieldOfView;
    }
    if (const Object* holder = Holder(spawner.PedestrianSplineParent, "PedestrianSplineParent bos"))
        FillFootpaths(level, *holder);
}

void LevelUploader::UploadLevel() {
    if (!Level || !Spawner) return;
    LevelEditorObjectSpawner& spawner = *Spawner;
    // The old holders must go before new ones are made: CreateParents overwrites the references,
    // and DestroyParents finds the holders through them.
    spawner.DestroyParents();
    spawner.CreateParents();
    for (const PJ_LevelCarData& record : Level->CarsData) spawner.AddCar(record);
    for (const PJ_LevelObstaclesData& record : Level->ObstaclesData) spawner.AddObstacle(record);
    for (const PJ_LevelEnvironmentData& record : Level->EnvironmentsData) spawner.AddEnvironment(record);
    // The loop takes a copy of each record, so the level itself keeps its heights. A stored point
    // (3, 1.4, 5) is handed to the spawner as (3, 0.2, 5).
    for (PJ_LevelSplineData record : Level->RoadSplinesData) {
        record.Positions = AtHeight(record.Positions, RoadHeight);
        _createdSpline = spawner.AddRoadSpline(record);
    }
    for (PJ_PedestrianSplineData record : Level->PedestrianSplinesData) {
        record.Positions = AtHeight(record.Positions, FootpathHeight);
        spawner.AddPedestrianSpline(record).Name = "PedestrianSpline";
    }
    if (MainCamera) {
        MainCamera->Owner().SetPosition(Level->CameraPosition);
        MainCamera->Owner().SetRotation(Euler(Level->CameraRotation));
        MainCamera->FieldOfView = Level->CameraFieldOfView;
    }
}

void LevelEditor::CreateLevel() {
    ObjectSpawner->DestroyParents();
    ObjectSpawner->CreateParents();
}

// Saving also clears the scene, because SaveLevelData destroys the holders. A second save without
// new holders logs every holder as missing and returns a level with no pieces.
NewLevel LevelEditor::SaveNewLevel() {
    NewLevel made =
        SaveInto(std::string(PJ_LevelScriptable), Assets, [this](PJ_Level& level) { SaveLevelData(level); });
    Log::Info("yeni level kaydedildi");
    return made;
}

void LevelEditor::SaveLevelData(PJ_Level& level) {
    // Reading comes first: DestroyParents hides the holders and empties the references that the
    // filling follows.
    FillLevelFromHolders(level, *ObjectSpawner, MainCamera.Get());
    ObjectSpawner->DestroyParents();
}

void PJ_LevelEditor::SetPath() {
    _willSaveToPath = std::string(_isEpic ? EpicLevels : HardLevels);
}

// This hides the base class's SaveNewLevel, which is not virtual, so a call through a LevelEditor
// reference runs the older saver. The path is set anew here, so the flag as it stands at the save
// decides the list.
NewLevel PJ_LevelEditor::SaveNewLevel() {
    SetPath();
    NewLevel made = SaveInto(fmt::format("{}{}", PJ_LevelScriptable, _willSaveToPath), Assets,
                             [this](PJ_Level& level) { SaveLevelData(level); });
    // The holders know nothing of the list, so the flag is set on the finished level.
    made.Level.IsEpic = _isEpic;
    Log::Info("yeni level kaydedildi");
    return made;
}

}  // namespace tolltown

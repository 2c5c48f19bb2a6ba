/*
 * Makes and clears the five holders of the parking-jam editor and puts pieces under them.
 * CreateObject and the level loader both end in the Add methods, which share AddPiece: it spawns
 * under a holder, marks the object for selection and lets the matching template build the rest.
 * The Add methods use their holder unchecked, so CreateParents has to come before them.
 */
#include "challenges/authoring/level_editor_object_spawner.h"

#include "challenges/authoring/selection_base_helper.h"

namespace tolltown {
namespace {

constexpr std::string_view CarName = "PJ_Car";

template <class Record>
Object& AddPiece(Object& holder, std::string name, const std::function<void(Object&, const Record&)>& build,
                 const Record& record) {
    // Without a template the piece is still made, as an object that carries just the selection
    // marker.
    Object& piece = holder.Spawn(std::move(name), [&](Object& object) {
        object.Add<SelectionBaseHelper>();
        if (build) build(object, record);
    });
    return piece;
}

}  // namespace

void LevelEditorObjectSpawner::CreateParents() {
    CarParent = Owner().AddChild("CarParent");
    ObstacleParent = Owner().AddChild("ObstacleParent");
    EnvParent = Owner().AddChild("EnvParent");
    SplinesParent = Owner().AddChild("SplinesParent");
    PedestrianSplineParent = Owner().AddChild("PedestrianSplineParent");
}

void LevelEditorObjectSpawner::DestroyParents() {
    // The car holder stands for all five, since CreateParents makes them together; the others are
    // still tested one by one below.
    if (!CarParent) return;
    // At once: hidden now, so that nothing of them is seen or saved, and gone at the end of the frame.
    for (Ref<Object>* holder : {&CarParent, &ObstacleParent, &EnvParent, &SplinesParent, &PedestrianSplineParent}) {
        if (!*holder) continue;
        (*holder)->Hide();
        (*holder)->Destroy();
        *holder = nullptr;
    }
}

Object* LevelEditorObjectSpawner::CreateObject() {
    if (!CarParent) return nullptr;
    switch (DataType) {
        case DataTypes::Car: return &AddCar({});
        // Obstacles and scenery start at a scale of 1 on each axis, while new splines copy the
        // records that the designer can set beforehand.
        case DataTypes::Obstacle: return &AddObstacle({.Scale = Vec3(1)});
        case DataTypes::Environment: return &AddEnvironment({.Scale = Vec3(1)});
        case DataTypes::RoadSpline: return &AddRoadSpline(SplineRecord);
        case DataTypes::PedestrianSpline: return &AddPedestrianSpline(PedestrianSplineRecord);
    }
    // Reached only if DataType holds a value outside its enumerators.
    return nullptr;
}

Object& LevelEditorObjectSpawner::AddCar(const PJ_LevelCarData& record) {
    // After the highest number in the holder, so that a car added after a delete is not named like another.
    int highest = 0;
    // With PJ_Car1 and PJ_Car3 left, the next is PJ_Car4. A name whose rest is not a number counts
    // as 0, so it does not disturb the numbering.
    for (const Object& car : CarParent->Children()) {
        if (car.Name.starts_with(CarName))
            highest = std::max(highest, ParseInt(car.Name.substr(CarName.size())).value_or(0));
    }
    return AddPiece(*CarParent, fmt::format("{}{}", CarName, highest + 1), CarPrefab, record);
}

Object& LevelEditorObjectSpawner::AddObstacle(const PJ_LevelObstaclesData& record) {
    return AddPiece(*ObstacleParent, "Obstacle", ObstaclePrefab, record);
}

Object& LevelEditorObjectSpawner::AddEnvironment(const PJ_LevelEnvironmentData& record) {
    return AddPiece(*EnvParent, "Environment", EnvPiecePrefab, record);
}

Object& LevelEditorObjectSpawner::AddRoadSpline(const PJ_LevelSplineData& record) {
    Object& road = AddPiece(*SplinesParent, "LevelSpline", SplinePrefab, record);
    // The template may have added the component already, so it is added only if absent. The count
    // is set either way, because saving reads it back from there.
    if (!road.Get<PJ_RoadSplineMeshCount>()) road.Add<PJ_RoadSplineMeshCount>();
    road.Get<PJ_RoadSplineMeshCount>()->ChannelZeroMeshCount = record.ChannelZeroMeshCount;
    return road;
}

Object& LevelEditorObjectSpawner::AddPedestrianSpline(const PJ_PedestrianSplineData& record) {
    return AddPiece(*PedestrianSplineParent, "PedestrianSpline", PedestrianSpline, record);
}

}  // namespace tolltown

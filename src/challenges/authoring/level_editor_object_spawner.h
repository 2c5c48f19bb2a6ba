// The parking-jam scene editor's holders and the pieces that the designer adds to them.
#pragma once

#include "challenges/levels/named_enum.h"
#include "challenges/parking_jam/pj_level.h"
#include "engine/scene/object.h"

namespace tolltown {

class PJ_ThemesController;

/// A road spline of the editor, with how often its road mesh repeats along it, which its record keeps.
class PJ_RoadSplineMeshCount : public Component {
public:
    int ChannelZeroMeshCount = PJ_LevelSplineData{}.ChannelZeroMeshCount;
};

class LevelEditorObjectSpawner : public Component {
public:
    enum class DataTypes { Car, Obstacle, Environment, RoadSpline, PedestrianSpline };
    friend const std::vector<std::string>& NamesOf(DataTypes) {
        static const std::vector<std::string> names{"Car", "Obstacle", "Environment", "RoadSpline", "PedestrianSpline"};
        return names;
    }

    /// Templates, which the editor fills. Each builds a piece on an object already under its holder, from a record.
    std::function<void(Object&, const PJ_LevelCarData&)> CarPrefab;
    std::function<void(Object&, const PJ_LevelObstaclesData&)> ObstaclePrefab;
    std::function<void(Object&, const PJ_LevelEnvironmentData&)> EnvPiecePrefab;
    std::function<void(Object&, const PJ_LevelSplineData&)> SplinePrefab;
    std::function<void(Object&, const PJ_PedestrianSplineData&)> PedestrianSpline;
    PJ_LevelSplineData SplineRecord;                 ///< What a new road spline is a copy of.
    PJ_PedestrianSplineData PedestrianSplineRecord;  ///< And a new footpath.
    Ref<PJ_ThemesController> ThemeController;        ///< Not used here.

    Ref<Object> CarParent;
    Ref<Object> ObstacleParent;
    Ref<Object> EnvParent;
    Ref<Object> SplinesParent;
    Ref<Object> PedestrianSplineParent;
    DataTypes DataType = DataTypes::Car;

    void CreateParents();
    void DestroyParents();  ///< When the car holder exists: all five, at once.

    /// When the car holder exists, adds one piece of DataType, and returns it.
    Object* CreateObject();

    Object& AddCar(const PJ_LevelCarData& record);
    Object& AddObstacle(const PJ_LevelObstaclesData& record);
    Object& AddEnvironment(const PJ_LevelEnvironmentData& record);
    Object& AddRoadSpline(const PJ_LevelSplineData& record);
    Object& AddPedestrianSpline(const PJ_PedestrianSplineData& record);
};

}  // namespace tolltown

// The parking-jam level savers and loader: a level from the pieces in the spawner's holders, and back.
#pragma once

#include <filesystem>

#include "challenges/authoring/level_editor_object_spawner.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"

namespace tolltown {

/// The parking-jam levels' folder of the older saver; the newer one saves into its lists below it.
inline constexpr std::string_view PJ_LevelScriptable = "PJ_LevelScriptable/";

/// The world positions of a spline's points.
std::vector<Vec3> WorldPointsOf(const Spline& spline);

/// The points at that height, x and z kept.
std::vector<Vec3> AtHeight(std::vector<Vec3> points, float height);

/// Fills a level's road splines, cars, obstacles, scenery, camera and footpaths from the holders, in that order. A
/// missing holder is logged ("CarParentt bos", ...) and adds nothing.
void FillLevelFromHolders(PJ_Level& level, const LevelEditorObjectSpawner& spawner, const Camera* camera);

/// Rebuilds the editor's holders from a level.
class LevelUploader : public Component {
public:
    static constexpr float RoadHeight = 0.2f;
    static constexpr float FootpathHeight = 0.5f;

    Ref<LevelEditorObjectSpawner> Spawner;
    std::optional<PJ_Level> Level;
    Ref<Camera> MainCamera;  ///< The level's camera, which the level places.

    /// When Level is set: the holders are made afresh and filled from it, and the camera placed.
    void UploadLevel();

    Object* CreatedSpline() const { return _createdSpline.Get(); }  ///< The last road spline made.

private:
    Ref<Object> _createdSpline;
};

/// What a saver made: the level, and the name under which the editor stores it.
struct NewLevel {
    std::filesystem::path Name;  ///< Below the assets, such as "PJ_LevelScriptable/HardLevels/Level-31.json".
    PJ_Level Level;
};

/// The older saver, which knows a single folder.
class LevelEditor : public Component {
public:
    Ref<LevelEditorObjectSpawner> ObjectSpawner;
    Ref<Camera> MainCamera;
    std::filesystem::path Assets;  ///< Counted for the new level's number.

    void CreateLevel();  ///< Empty holders.
    NewLevel SaveNewLevel();
    void SaveLevelData(PJ_Level& level);  ///< Then the holders go.
    void RegenerateLevel() {}
};

/// The saver of the game's hard and epic lists.
class PJ_LevelEditor : public LevelEditor {
public:
    static constexpr std::string_view HardLevels = "HardLevels/";
    static constexpr std::string_view EpicLevels = "EpicLevels/";

    bool IsEpic() const { return _isEpic; }
    void SetEpic(bool epic) { _isEpic = epic; }
    const std::string& WillSaveToPath() const { return _willSaveToPath; }

    void SetPath();
    NewLevel SaveNewLevel();

private:
    std::string _willSaveToPath;
    bool _isEpic = false;
};

}  // namespace tolltown

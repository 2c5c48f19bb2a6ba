// The parking-jam editor: the pieces of a car park in the spawner's five holders, saved as a level and loaded back.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "levels/edit/level_asset.h"

namespace tolltown {

class LevelEditorObjectSpawner;
class LevelUploader;
class PJ_LevelDataMoveCountSetter;
class PJ_LevelEditor;

/// The scene: "LevelEditor" with the spawner's holders (CarParent, ObstacleParent, EnvParent, SplinesParent,
/// PedestrianSplineParent), the savers, the loader and the move counter; and "Main Camera", the level's camera. A new
/// level starts as an empty car park of 4 by 5 cells, with its ring road, ground and scenery.
///
/// Ctrl+S saves a loaded level over its file. A new one is saved by PJ_LevelEditor as the next hard or epic level,
/// which empties the holders; the saved level is then loaded back, and later saves go over it. Either way the level's
/// own fields (theme, rewards, AddMoveCount) come from the loader's Level, and the counter gives it its moves.
class ParkingEditor : public LevelEditorKind {
public:
    explicit ParkingEditor(const EditorRequest& request);

    void BuildScene(Object& scene, EditorCamera& camera) override;
    std::vector<ToolPanel> Panels() override;
    std::filesystem::path Save() override;
    std::string Keeps(const Object& object) const override;
    std::string Snapshot() const override;
    void Restore(const std::string& snapshot) override;

    /// Saves the holders as a new level through PJ_LevelEditor, and loads it back.
    std::filesystem::path SaveNew();

    /// The level as the holders show it now, with its moves counted.
    PJ_Level Current() const;

    /// Builds the piece again from what its fields say now, in its place in the holder, and selects it.
    void Rebuild(Object& piece);

private:
    Ref<LevelEditorObjectSpawner> _spawner;
    Ref<LevelUploader> _uploader;
    Ref<PJ_LevelEditor> _saver;
    Ref<PJ_LevelDataMoveCountSetter> _counter;
};

std::unique_ptr<EditorKind> MakeParkingEditor(const EditorRequest& request);

/// The inspector's panels of the parking-jam tools.
std::vector<ToolPanel> ParkingPanels(ParkingEditor& editor);

/// Position, Euler angles and scale of any piece that a click selects.
ToolPanel TransformPanel();

}  // namespace tolltown

// The traffic-escape editor: a grid of tiles on which the designer picks the paths of a level, and the level saved
// from them.
#pragma once

#include "challenges/traffic_escape/level_data.h"
#include "levels/edit/level_asset.h"

namespace tolltown {

class EditorSplineCreator;
class PathPreview;
class Tiles;
class LevelGenerator;
class TE_LevelDataCarCounter;

/// The scene: "LevelGenerator" with the grid ("CreatedLevel", tiles "A1" top left to the bottom right), the car
/// counter, and "EditorSplineCreator" with the previews of the paths ("CurrentObjects"). A level that is loaded brings
/// its paths along, and marks the tiles where its cars wait.
///
/// Saving finishes the drawn paths as the game needs them: a car's road whose arrow was left `forward` takes the arrow
/// of its turns, and a path that ends on an exit tile runs on off the screen. The counter sets the cars and moves, a
/// new level gets the camera that frames its grid, and the level is written as the next hard level (or epic, when its
/// IsEpic is ticked) or over the level that was loaded.
class EscapeEditor : public LevelEditorKind {
public:
    explicit EscapeEditor(const EditorRequest& request);

    void BuildScene(Object& scene, EditorCamera& camera) override;
    std::vector<ToolPanel> Panels() override;
    std::filesystem::path Save() override;
    std::string Keeps(const Object& object) const override;
    std::string Snapshot() const override;
    void Restore(const std::string& snapshot) override;
    /// The tiles picked for the next path are let go when Ctrl+Z or Ctrl+Y changes the scene, since the level does not
    /// hold them.
    std::string ScratchNote(bool restoring) const override;

    /// While a road or street is being drawn (a tile is picked), a click on the grid picks the tile there, also under
    /// a car; with the path drawer selected, a click on a tile picks it too and the drawer stays in the inspector, so
    /// that a path is its tiles and one SaveSplineData. A click on a car with nothing picked selects the car.
    bool TakesClick(Vec2 pixel) override;

    /// The path of the preview takes the points of `text`, "x z" on the ground and "; " between them, and its preview
    /// is made again there and selected. A text that is not such points is refused on the status line.
    void SetPathPoints(PathPreview& preview, const std::string& text);

    /// The tile that the drawer's AddTile and RemoveTile take: the last one clicked while drawing, or the one selected.
    Tiles* CurrentTile() const;
    /// What the selection is, when it is no tile, for a tool that needs one; empty for a tile.
    std::string NoTileSelected() const;

    /// The level as it would be saved now.
    LevelData Finished() const;

    /// The older tools' folder of levels, apart from the game's lists: OverrideLevel stores the level as it would be
    /// saved under the next number there, and SetLevelData loads one of them in place of the level being drawn.
    void StoreOlderLevel();
    void LoadOlderLevel(const std::string& index);

private:
    void MarkCarTiles(const LevelData& level);
    /// Throws for a car whose road starts on an exit tile, which would wait off the screen, and for two that start on
    /// one tile, naming them as the window does.
    void CheckStarts() const;
    void TakePaths(const LevelData& level);

    Ref<LevelGenerator> _generator;
    Ref<TE_LevelDataCarCounter> _counter;
    Ref<EditorSplineCreator> _creator;
    Ref<Tiles> _clickedTile;  // While the drawer stays selected.
};

std::unique_ptr<EditorKind> MakeEscapeEditor(const EditorRequest& request);

/// The inspector's panels of the traffic-escape tools.
std::vector<ToolPanel> EscapePanels(EscapeEditor& editor);

}  // namespace tolltown

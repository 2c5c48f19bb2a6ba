// The grid-tile tool of traffic-escape levels: it makes the grid of tiles on which paths are drawn, reads a level's
// grid back as one code, and holds the level whose paths are drawn.
#pragma once

#include <filesystem>

#include "challenges/authoring/tiles.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

/// A newer instance replaces the older, whose grid it destroys.
class LevelGenerator : public Manager<LevelGenerator> {
public:
    /// The older tools' own folder of levels, apart from the game's lists.
    static constexpr std::string_view OlderLevels = "LevelScriptable/";

    /// One tile, the size of a lane.
    std::function<void(Tiles&)> SampleTile;
    float TileSize = TE_Board::LaneWidth;
    glm::ivec2 GridSize{6, 8};     ///< Columns and rows.
    std::filesystem::path Assets;  ///< The folder that SetLevelData reads and OverrideLevel counts.

    std::optional<struct LevelData> LevelData;
    Ref<Object> CreatedLevel;
    std::string GridCode;    ///< As OverrideLevel last read it.
    int NewLevelNumber = 0;  ///< The number under which the older tools would store the next level.

    /// Loads "LevelScriptable/Level-" and the index from the assets, then GenerateLevel. A missing or faulty file is
    /// logged, and changes nothing.
    void SetLevelData(const std::string& index);

    /// Once a level is set: the old grid goes at once, and a new one of GridSize tiles lies around the origin, its top
    /// row farthest along z, each tile named by its column letter and row number from the top ("A1" top left).
    void GenerateLevel();

    /// The code of the grid's tiles without the trailing "/", and the number for a new level. Nothing without a grid.
    std::string OverrideLevel();

    /// The tile at a column and row, counted from the top left; none outside the grid.
    Tiles* TileAt(glm::ivec2 cell) const;

protected:
    void OnAttach() override;
};

}  // namespace tolltown

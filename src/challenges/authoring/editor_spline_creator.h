// The traffic-escape path drawer: the designer picks grid tiles in driving order, and each saved pick becomes a path
// of the level, a car's road or a street to be seen.
#pragma once

#include "challenges/authoring/tiles.h"
#include "challenges/traffic_escape/level_data.h"
#include "engine/spline/spline.h"

namespace tolltown {

class EditorSplineCreator : public Manager<EditorSplineCreator> {
public:
    static constexpr Color DecorativeColor{0, 0, 1, 1};
    static constexpr Color UnselectedColor{1, 1, 1, 1};
    static constexpr float PreviewHeight = 0.7f;  ///< Of a street's preview, above the tiles.

    /// Templates, which the editor fills: a street's look along its curve, and a waiting car's look.
    std::function<void(Object&, const Curve&)> SingleSplineMeshPrefab;
    std::function<void(Object&, const Curve&)> DualSplineMeshPrefab;
    Template CarPrefab;

    Color SelectedTilesColor = Color::Hex(0xFF9F1C);
    bool IsRoad = true;  ///< The next path is a car's road; otherwise a street to be seen.
    bool IsDual = false;
    std::vector<Ref<Tiles>> SelectedTiles;  ///< In the order in which they were picked.
    std::vector<SplineData> CreatedSplineDatas;
    Ref<Object> CurrentObjects;  ///< Where the previews go.

    /// Picks a tile that is not picked yet, and colours it by the kind of path.
    void AddTile(Tiles& tile);

    /// Lets a picked tile go, and colours it white.
    void RemoveTile(Tiles& tile);

    static void TileChangeColor(Tiles& tile, Color color);

    /// Makes a path of the picked tiles, with its preview, and empties the pick. Nothing happens without a pick.
    void SaveSplineData();

    void CreateSplineMesh(const SplineData& path);
    void CreateCar(const SplineData& path);

    /// A preview of each path, for paths that were loaded rather than drawn.
    void CreatePreviews();
};

}  // namespace tolltown

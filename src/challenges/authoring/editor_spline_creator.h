// The traffic-escape path drawer: the designer picks grid tiles in driving order, and each saved pick becomes a path
// of the level, a car's road or a street to be seen.
#pragma once

#include "challenges/authoring/tiles.h"
#include "challenges/traffic_escape/level_data.h"
#include "engine/spline/spline.h"

namespace tolltown {

class EditorSplineCreator : public Manager<EditorSplineCreator> {
public:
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
    /// One for each path, in step with CreatedSplineDatas: an identity that no other path of the level has, which its
    /// preview carries and is named by. A path's Number cannot serve: loaded levels give every path the same one.
    std::vector<int> CreatedSplineIds;
    Ref<Object> CurrentObjects;  ///< Where the previews go.
    /// Told of a path that was taken away, such as a car whose preview was deleted.
    std::function<void(const SplineData&)> PathRemoved;

    /// Picks a tile that is not picked yet, and colours it with SelectedTilesColor. Each of these says what it did.
    void AddTile(Tiles& tile);

    /// Lets a picked tile go, and colours it white.
    void RemoveTile(Tiles& tile);

    /// Colours the tile's slab that shows: the first mesh under it that is drawn, whatever its type.
    static void TileChangeColor(Tiles& tile, Color color);

    /// Makes a path of the picked tiles, with its preview, and empties the pick, whose tiles lose their colour. Nothing
    /// is made without a pick.
    void SaveSplineData();

    /// The previews of the path with that identity: a street ("Path" and the identity) or a waiting car ("Car" and the
    /// identity), under CurrentObjects.
    void CreateSplineMesh(const SplineData& path, int id);
    void CreateCar(const SplineData& path, int id);

    /// An identity and a preview for each path that has none, such as the paths of a level that was loaded: those of
    /// the first level loaded keep the identities that it was saved with (IdentitiesOf).
    void CreatePreviews();

    /// The identity of each path of a level as it was saved: its Number where no two paths share one, which is what
    /// the window saves; else its place in the list, as the paths of the older levels, all numbered 0, have it.
    static std::vector<int> IdentitiesOf(const std::vector<SplineData>& paths);

    /// The path with that identity; none once it is gone.
    SplineData* PathOf(int id);

    /// Takes the path with that identity away, and no other.
    void RemovePath(int id);

private:
    int NextId();

    int _issued = 0;  // Identities handed out so far: none is handed out twice.
};

/// On the preview of one of the drawer's paths: which path it shows. Deleting the preview deletes that path alone.
class PathPreview : public Component {
public:
    int PathId = -1;

    SplineData* Path() const;  ///< None once the path is gone.
    void OnDestroy() override;
};

}  // namespace tolltown

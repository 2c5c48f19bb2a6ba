/*
 * Turns tiles picked in an editor into the paths of a level, a road with a car or a street with a
 * mesh, and keeps saved data and previews in step. AddTile and RemoveTile gather the selection,
 * SaveSplineData makes a path of it, and CreatePreviews catches up with paths put into the data
 * from outside. CreatedSplineDatas and CreatedSplineIds run in parallel, entry by entry. A preview
 * knows its path by identity, because indices shift when a path is removed, and destroying a
 * preview removes its path.
 */
#include "challenges/authoring/editor_spline_creator.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace tolltown {

// The order of picking becomes the order of the path's points, so a tile is taken once and a
// second pick changes nothing.
void EditorSplineCreator::AddTile(Tiles& tile) {
    if (std::ranges::count(SelectedTiles, Ref<Tiles>(&tile)) > 0)
        return Log::Info("AddTile: {} is picked already, as tile {} of the {}", tile.Owner().Name,
                         std::ranges::find(SelectedTiles, Ref<Tiles>(&tile)) - SelectedTiles.begin() + 1,
                         IsRoad ? "road" : "street");
    SelectedTiles.emplace_back(&tile);
    TileChangeColor(tile, SelectedTilesColor);  // The colour that the field shows, for a street too.
    Log::Info("AddTile: {}, tile {} of the {}", tile.Owner().Name, SelectedTiles.size(), IsRoad ? "road" : "street");
}

void EditorSplineCreator::RemoveTile(Tiles& tile) {
    if (std::erase(SelectedTiles, Ref<Tiles>(&tile)) == 0)
        return Log::Info("RemoveTile: {} is not picked", tile.Owner().Name);
    TileChangeColor(tile, UnselectedColor);
    Log::Info("RemoveTile: {} let go, {} tiles picked", tile.Owner().Name, SelectedTiles.size());
}

void EditorSplineCreator::TileChangeColor(Tiles& tile, Color color) {
    // An exit's slab is not the first model under the tile, which hides while the exit shows.
    MeshRenderer* shown = nullptr;
    // Walk goes on through the remaining objects, so the test of shown is what keeps the first
    // active renderer.
    tile.Owner().Walk([&](Object& object) {
        if (auto* renderer = object.Get<MeshRenderer>(); renderer && !shown && object.IsActiveInScene())
            shown = renderer;
    });
    // With no active renderer, as when the whole tile is hidden, the first one found under it is
    // coloured instead.
    if (!shown) shown = tile.Owner().GetInChildren<MeshRenderer>();
    if (shown) shown->Look.Paint = color;
}

void EditorSplineCreator::SaveSplineData() {
    // A picked tile may have been destroyed since, and the loop below uses each reference
    // unchecked.
    std::erase_if(SelectedTiles, [](const Ref<Tiles>& tile) { return !tile; });
    if (SelectedTiles.empty()) return Log::Info("SaveSplineData: no tiles are picked, so no path is made");
    // Without this the two lists could differ in length: with three paths and one identity, the
    // new identity would land at index 1 and belong to the second path.
    CreatePreviews();  // Paths set from outside get their identities first.
    const int id = NextId();
    SplineData path{.Number = id, .MyColor = SelectedTilesColor, .IsRoad = IsRoad, .IsDual = IsDual};
    std::vector<std::string> names;
    for (const Ref<Tiles>& tile : SelectedTiles) {
        path.SplinePoint.push_back(tile->Owner().Position());
        names.push_back(tile->Owner().Name);
        TileChangeColor(*tile, UnselectedColor);  // The path's own preview shows it from now on.
    }
    CreatedSplineDatas.push_back(path);
    CreatedSplineIds.push_back(id);
    // Without CurrentObjects neither call makes a preview, but the path is saved all the same.
    IsRoad ? CreateCar(path, id) : CreateSplineMesh(path, id);
    SelectedTiles.clear();
    Log::Info("SaveSplineData: {}{}, a {} of {} tiles: {}", IsRoad ? "Car" : "Path", id, IsRoad ? "road" : "street",
              names.size(), fmt::join(names, " "));
}

void EditorSplineCreator::CreateSplineMesh(const SplineData& path, int id) {
    if (!CurrentObjects) return;
    std::vector<SplinePoint> points;
    // Tile positions are in world space, while the street is a child of CurrentObjects, so the
    // points are converted. Their height gives way to PreviewHeight.
    for (Vec3 point : path.SplinePoint)
        points.push_back({CurrentObjects->ToLocal({point.x, PreviewHeight, point.z}), 1});
    const Curve curve(SplineKind::Linear, std::move(points));
    Object& street = CurrentObjects->AddChild(fmt::format("Path{}", id));
    street.Add<PathPreview>().PathId = id;
    street.Add<Spline>().SetCurve(curve);
    const auto& look = path.IsDual ? DualSplineMeshPrefab : SingleSplineMeshPrefab;
    if (look) look(street, curve);
}

void EditorSplineCreator::CreateCar(const SplineData& path, int id) {
    if (!CurrentObjects || path.SplinePoint.empty()) return;
    Object& car = CurrentObjects->Spawn(fmt::format("Car{}", id), [&](Object& object) {
        // Set before CarPrefab runs, so that whatever it adds can already ask the preview for its
        // path.
        object.Add<PathPreview>().PathId = id;
        if (CarPrefab) CarPrefab(object);
    });
    car.SetPosition(path.SplinePoint[0]);
    // A road of one tile has no second point to look at; it stays unturned, and the level check refuses it.
    if (path.SplinePoint.size() > 1 && path.SplinePoint[1] != path.SplinePoint[0]) car.LookAt(path.SplinePoint[1]);
}

void EditorSplineCreator::CreatePreviews() {
    // The data may have been replaced by a shorter list; surplus identities would belong to no
    // path.
    if (CreatedSplineIds.size() > CreatedSplineDatas.size()) CreatedSplineIds.resize(CreatedSplineDatas.size());
    // Nothing was handed out yet, so the saved identities clash with none.
    const std::vector<int> saved =
        CreatedSplineIds.empty() && _issued == 0 ? IdentitiesOf(CreatedSplineDatas) : std::vector<int>{};
    // Starts after the paths that have an identity, so a repeated call makes no second preview.
    // With two identities and five paths it handles indices 2 to 4.
    for (std::size_t i = CreatedSplineIds.size(); i < CreatedSplineDatas.size(); ++i) {
        const int id = saved.empty() ? NextId() : saved[i];
        // Listed before the preview is made, so that PathPreview::Path finds the data while the
        // preview is being built.
        CreatedSplineIds.push_back(id);
        const SplineData& path = CreatedSplineDatas[i];
        path.IsRoad ? CreateCar(path, id) : CreateSplineMesh(path, id);
    }
}

std::vector<int> EditorSplineCreator::IdentitiesOf(const std::vector<SplineData>& paths) {
    std::vector<int> numbers;
    for (const SplineData& path : paths) numbers.push_back(path.Number);
    std::vector<int> sorted = numbers;
    std::ranges::sort(sorted);
    // Sorting puts equal numbers side by side and the lowest in front, so this keeps the numbers
    // if they are distinct and none is negative. 4, 7, 2 stay as they are; 0, 0, 0 become the
    // places 0, 1, 2. One bad number renumbers the whole list.
    if (std::ranges::adjacent_find(sorted) == sorted.end() && (sorted.empty() || sorted.front() >= 0)) return numbers;
    std::vector<int> places(paths.size());
    std::iota(places.begin(), places.end(), 0);
    return places;
}

// The pointer leads into the vector, so do not keep it across a call that adds or removes a path.
// It is null for an unknown identity, and for one that has no data at its index.
SplineData* EditorSplineCreator::PathOf(int id) {
    const auto found = std::ranges::find(CreatedSplineIds, id);
    if (found == CreatedSplineIds.end() || found - CreatedSplineIds.begin() >= std::ssize(CreatedSplineDatas))
        return nullptr;
    return &CreatedSplineDatas[found - CreatedSplineIds.begin()];
}

void EditorSplineCreator::RemovePath(int id) {
    const auto found = std::ranges::find(CreatedSplineIds, id);
    if (found == CreatedSplineIds.end()) return;
    // Taken before the erase, which invalidates found.
    const auto index = found - CreatedSplineIds.begin();
    CreatedSplineIds.erase(found);
    if (index >= std::ssize(CreatedSplineDatas)) return;
    // A copy, as the entry is gone by the time PathRemoved hears of it. By then both lists agree
    // again, so the handler may look at them.
    const SplineData removed = CreatedSplineDatas[index];
    CreatedSplineDatas.erase(CreatedSplineDatas.begin() + index);
    if (PathRemoved) PathRemoved(removed);
}

int EditorSplineCreator::NextId() {
    // Never one that a path of this level had, so that names stay apart after a delete.
    if (!CreatedSplineIds.empty()) _issued = std::max(_issued, std::ranges::max(CreatedSplineIds) + 1);
    // The saved numbers count too, as they can differ from the identities. With identities 0 and 3
    // and a highest Number of 5, _issued rises to 4, then to 6; 6 is returned and 7 comes next.
    for (const SplineData& path : CreatedSplineDatas) _issued = std::max(_issued, path.Number + 1);
    return _issued++;
}

// Looks the path up afresh on each call, since its place in the list can change. The result is
// null without a creator.
SplineData* PathPreview::Path() const {
    EditorSplineCreator* creator = EditorSplineCreator::Instance.Get();
    return creator ? creator->PathOf(PathId) : nullptr;
}

void PathPreview::OnDestroy() {
    // The creator may be gone before its previews, in which case there is no list left to update.
    if (EditorSplineCreator* creator = EditorSplineCreator::Instance.Get()) creator->RemovePath(PathId);
}

}  // namespace tolltown

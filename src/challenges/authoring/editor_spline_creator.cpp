#include "challenges/authoring/editor_spline_creator.h"

#include "engine/render/mesh_renderer.h"

namespace tolltown {

void EditorSplineCreator::AddTile(Tiles& tile) {
    if (std::ranges::count(SelectedTiles, Ref<Tiles>(&tile)) > 0) return;
    SelectedTiles.emplace_back(&tile);
    TileChangeColor(tile, IsRoad ? SelectedTilesColor : DecorativeColor);
}

void EditorSplineCreator::RemoveTile(Tiles& tile) {
    if (std::erase(SelectedTiles, Ref<Tiles>(&tile)) == 0) return;
    TileChangeColor(tile, UnselectedColor);
}

void EditorSplineCreator::TileChangeColor(Tiles& tile, Color color) {
    if (auto* renderer = tile.Owner().GetInChildren<MeshRenderer>()) renderer->Look.Paint = color;
}

void EditorSplineCreator::SaveSplineData() {
    std::erase_if(SelectedTiles, [](const Ref<Tiles>& tile) { return !tile; });
    if (SelectedTiles.empty()) return;
    SplineData path{.Number = static_cast<int>(CreatedSplineDatas.size()),
                    .MyColor = SelectedTilesColor,
                    .IsRoad = IsRoad,
                    .IsDual = IsDual};
    for (const Ref<Tiles>& tile : SelectedTiles) path.SplinePoint.push_back(tile->Owner().Position());
    CreatedSplineDatas.push_back(path);
    IsRoad ? CreateCar(path) : CreateSplineMesh(path);
    SelectedTiles.clear();
}

void EditorSplineCreator::CreateSplineMesh(const SplineData& path) {
    if (!CurrentObjects) return;
    std::vector<SplinePoint> points;
    for (Vec3 point : path.SplinePoint)
        points.push_back({CurrentObjects->ToLocal({point.x, PreviewHeight, point.z}), 1});
    const Curve curve(SplineKind::Linear, std::move(points));
    Object& street = CurrentObjects->AddChild(fmt::format("Path{}", path.Number));
    street.Add<Spline>().SetCurve(curve);
    const auto& look = path.IsDual ? DualSplineMeshPrefab : SingleSplineMeshPrefab;
    if (look) look(street, curve);
}

void EditorSplineCreator::CreateCar(const SplineData& path) {
    if (!CurrentObjects || path.SplinePoint.empty()) return;
    Object& car =
        CurrentObjects->Spawn(fmt::format("Car{}", path.Number), CarPrefab ? CarPrefab : Template([](Object&) {}));
    car.SetPosition(path.SplinePoint[0]);
    // A road of one tile has no second point to look at; it stays unturned, and the level check refuses it.
    if (path.SplinePoint.size() > 1 && path.SplinePoint[1] != path.SplinePoint[0]) car.LookAt(path.SplinePoint[1]);
}

void EditorSplineCreator::CreatePreviews() {
    for (const SplineData& path : CreatedSplineDatas) path.IsRoad ? CreateCar(path) : CreateSplineMesh(path);
}

}  // namespace tolltown

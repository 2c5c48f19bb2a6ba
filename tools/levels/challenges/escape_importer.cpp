#include "levels/challenges/finishing.h"
#include "levels/challenges/importers.h"

namespace tolltown {
namespace {

constexpr float Horizon = 90;

/// The arrow that tells of a road's turns.
TE_Directions ArrowOf(const std::vector<Vec3>& points) {
    using enum TE_Directions;
    int toRight = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        const float bend = glm::cross(points[i - 1] - points[i - 2], points[i] - points[i - 1]).y;
        if (std::abs(bend) > 0.01f) toRight += bend > 0 ? 1 : -1;
    }
    return std::array{leftU, left, forward, right, rightU}[std::clamp(toRight, -2, 2) + 2];
}

/// Turns the paths of a sheet into a level's.
struct EditorSplineCreator {
    const TileSheet& Sheet;
    float Reach;  ///< How far a car drives on beyond an exit tile.
    std::vector<SplineData> CreatedSplineDatas;

    void SaveSplineData(const TileSheet::Path& path) {
        const bool reverses = path.Kind == "reverse";
        SplineData data{.Number = static_cast<int>(CreatedSplineDatas.size()),
                        .IsRoad = path.Kind == "car" || reverses,
                        .IsDual = path.Kind == "dual"};
        if (!data.IsRoad && !data.IsDual && path.Kind != "street")
            throw SheetError(path.Cell, "expected car, reverse, street or dual");
        for (glm::ivec2 tile : path.SelectedTiles) {
            if (TypeOf(tile) == Tiles::TileTypes::Outside) throw SheetError(tile, "a road runs over an outside tile");
            data.SplinePoint.push_back(Sheet.PositionOf(tile, TE_Board::LaneWidth));
        }
        std::vector<Vec3>& points = data.SplinePoint;
        const glm::ivec2 first = path.SelectedTiles.front(), last = path.SelectedTiles.back();
        if (data.IsRoad) {
            if (TypeOf(first) != Tiles::TileTypes::Car)
                throw SheetError(first, "a car's road must start on a car tile");
            if (TypeOf(last) != Tiles::TileTypes::Exit) throw SheetError(last, "a car's road must end on an exit tile");
            data.Direction = reverses ? TE_Directions::backward : ArrowOf(points);
        }
        if (data.IsDual) {
            // Its tiles are the right-hand lane.
            const Vec3 toLeft = glm::cross(Normalized(points[1] - points[0]), AxisY) * (TE_Board::LaneWidth / 2);
            for (Vec3& point : points) point += toLeft;
        }
        if (TypeOf(first) == Tiles::TileTypes::Exit) points[0] += Normalized(points[0] - points[1]) * Horizon;
        if (TypeOf(last) == Tiles::TileTypes::Exit)
            points.back() += Normalized(points.back() - points.rbegin()[1]) * (data.IsRoad ? Reach : Horizon);
        CreatedSplineDatas.push_back(std::move(data));
    }

    Tiles::TileTypes TypeOf(glm::ivec2 tile) const { return Sheet.At(tile).TileType; }
};

}  // namespace

LevelData ImportEscapeLevel(const TileSheet& sheet, int addedMoveCount) {
    const Vec2 halfSize = Vec2(sheet.Size) * TE_Board::LaneWidth / 2.0f;
    const Framing view = Framing::Of(halfSize, TE_Board::CameraPitch, TE_Board::FieldOfView);
    EditorSplineCreator creator{sheet, view.Reach.y - halfSize.y};
    for (const TileSheet::Path& path : sheet.Paths) creator.SaveSplineData(path);

    LevelData level{.CameraPosition = view.CameraPosition, .SplinePointList = std::move(creator.CreatedSplineDatas)};
    CalculateLevelDataCarCount(level, addedMoveCount);
    return level;
}

}  // namespace tolltown

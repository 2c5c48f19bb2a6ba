/*
 * Converts the paths of a tile sheet into the streets and car roads of a traffic-escape level. The
 * camera is framed first, because its reach decides how far car roads run on past their exits.
 * SheetPaths then checks and converts one path at a time in sheet order, and the first bad tile or
 * kind ends the import with a SheetError.
 */
#include "levels/challenges/finishing.h"
#include "levels/challenges/importers.h"

namespace tolltown {
namespace {

/// Turns the paths of a sheet into a level's.
struct SheetPaths {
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
            if (TypeOf(tile) == TileTypes::Outside) throw SheetError(tile, "a road runs over an outside tile");
            data.SplinePoint.push_back(Sheet.PositionOf(tile, TE_Board::LaneWidth));
        }
        std::vector<Vec3>& points = data.SplinePoint;
        const glm::ivec2 first = path.SelectedTiles.front(), last = path.SelectedTiles.back();
        if (data.IsRoad) {
            if (TypeOf(first) != TileTypes::Car) throw SheetError(first, "a car's road must start on a car tile");
            if (TypeOf(last) != TileTypes::Exit) throw SheetError(last, "a car's road must end on an exit tile");
            // A reversing car gets its arrow from the kind of path, whatever the shape of its
            // road. Other cars get it from the turns, so the points must be complete by now.
            data.Direction = reverses ? TE_Directions::backward : ArrowOf(points);
        }
        if (data.IsDual) {
            // Its tiles are the right-hand lane.
            const Vec3 toLeft = glm::cross(Normalized(points[1] - points[0]), AxisY) * (TE_Board::LaneWidth / 2);
            // The first leg sets the shift for the whole path, which therefore needs two tiles or
            // more. A path heading for +z moves half a lane towards -x.
            for (Vec3& point : points) point += toLeft;
        }
        RunOnThroughExits(data, TypeOf(first) == TileTypes::Exit, TypeOf(last) == TileTypes::Exit, Reach);
        CreatedSplineDatas.push_back(std::move(data));
    }

    TileTypes TypeOf(glm::ivec2 tile) const { return Sheet.At(tile).TileType; }
};

}  // namespace

LevelData ImportEscapeLevel(const TileSheet& sheet, int addedMoveCount) {
    const Vec2 halfSize = Vec2(sheet.Size) * TE_Board::LaneWidth / 2.0f;
    const Framing view = Framing::Of(halfSize, TE_Board::CameraPitch, TE_Board::FieldOfView);
    // The view's reach counts from the middle of the board, so the half size comes off: a reach of
    // 40 on a half size of 25 leaves 15 beyond the edge.
    SheetPaths creator{sheet, view.Reach.y - halfSize.y};
    for (const TileSheet::Path& path : sheet.Paths) creator.SaveSplineData(path);

    LevelData level{.CameraPosition = view.CameraPosition, .SplinePointList = std::move(creator.CreatedSplineDatas)};
    CalculateLevelDataCarCount(level, addedMoveCount);
    return level;
}

}  // namespace tolltown

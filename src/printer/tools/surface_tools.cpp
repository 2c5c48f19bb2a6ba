/*
 * Finds thread points on a mesh in two independent ways. RayRows casts parallel rays row by row,
 * keeps the nearest hit of each and thins every row into a line. CreateSlicedGroups instead merges
 * close vertices, sorts them by height, cuts them into slices, orders each slice as a ring and
 * places its markers. A group's markers refer to its points by index, so the two lists must change
 * together, as DeleteMarker does.
 */
#include "printer/tools/surface_tools.h"

#include <glm/gtx/intersect.hpp>

#include "printer/tools/path_tools.h"

namespace tolltown::SurfaceTools {
namespace {

Color ColorOf(const Vertex& vertex) {
    // Packs the bytes as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
    return Color::Hex(std::uint32_t{vertex.Rgba[0]} << 16 | vertex.Rgba[1] << 8 | vertex.Rgba[2]);
}

}  // namespace

std::optional<ThreadPoint> Raycast(const Mesh& mesh, const Ray& ray) {
    std::optional<ThreadPoint> hit;
    float nearest = Infinity;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int which) -> const Vertex& { return mesh.Vertices[mesh.Indices[i + which]]; };
        Vec2 where;
        float distance = 0;
        // Every triangle is tested and the closest hit in front of the origin wins, whatever the
        // index order. Normal and colour are those of the face's first corner, not blended across
        // it.
        if (glm::intersectRayTriangle(ray.Origin, ray.Direction, corner(0).Position, corner(1).Position,
                                      corner(2).Position, where, distance) &&
            distance >= 0 && distance < nearest) {
            nearest = distance;
            hit = ThreadPoint{ray.At(distance), corner(0).Normal, ColorOf(corner(0))};
        }
    }
    return hit;
}

ThreadPathData DecreaseDensity(const ThreadPathData& points, int factor) {
    if (points.empty() || factor <= 0) return points;
    // The first point always, so a single hit stands for a line of two points in one place.
    ThreadPathData kept{points.front()};
    // Stops short of the last point, which is added separately and so never comes twice here: 25
    // points at factor 10 keep 0, 10, 20 and 24. A factor of 0 would never advance, hence the
    // early return.
    for (std::size_t i = factor; i + 1 < points.size(); i += factor) kept.push_back(points[i]);
    kept.push_back(points.back());
    return kept;
}

std::vector<ThreadPathData> RayRows::Detect(const Mesh& mesh, Vec3 along, Vec3 across) const {
    std::vector<ThreadPathData> lines;
    // The upper end is left out: a reach of 1 in steps of 0.015 gives 134 rows, from -1 to about
    // 0.995.
    for (float offset = -Reach; offset < Reach; offset += LineHeightIncrement) {
        ThreadPathData row = DecreaseDensity(SendRays(mesh, along, across * offset), VectorFactor);
        if (!row.empty()) lines.push_back(std::move(row));
    }
    return lines;
}

ThreadPathData RayRows::SendRays(const Mesh& mesh, Vec3 along, Vec3 offset) const {
    ThreadPathData hits;
    const Vec3 forward = Rotation * AxisZ;
    const auto cast = [&](Vec3 center, Vec3 direction) {
        for (int i = 0; i < Count; ++i) {
            // With 400 rays at density 400 the row runs from -0.5 to 0.4975 along its axis.
            const Vec3 place = offset + along * (static_cast<float>(i) - static_cast<float>(Count) / 2) / Density;
            if (const auto hit = Raycast(mesh, {center + Rotation * place, direction})) hits.push_back(*hit);
        }
    };
    cast(Center, forward);
    // Mirrors the centre through the plane at the origin across the rays: from (0, 0, -2) looking
    // along +z, the second cast starts at (0, 0, 2) and looks back. Its hits follow the first
    // cast's in the same row.
    if (GetReverse) cast(glm::reflect(Center, forward), -forward);
    return hits;
}

void PlaceMarkers(PointGroup& group, float threshold) {
    group.Markers.clear();
    float averageY = 0;
    for (const ThreadPoint& point : group.Points)
        averageY += point.Position.y / static_cast<float>(group.Points.size());
    for (std::size_t i = 0; i < group.Points.size(); ++i) {
        ThreadPoint point = group.Points[i];
        point.Position.y = averageY;
        const auto crowds = [&](const PointGroup::Marker& other) {
            return glm::distance(other.Point.Position, point.Position) <= threshold;
        };
        // Crowding is judged after flattening, so two points one above the other share a single
        // marker, that of the earlier one.
        if (std::ranges::none_of(group.Markers, crowds)) group.Markers.push_back({point, i});
    }
}

void PointGroup::DeleteMarker(std::size_t index) {
    const std::size_t point = Markers.at(index).positionIndex;
    Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(point));
    Markers.erase(Markers.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < spheres.size()) spheres.erase(spheres.begin() + static_cast<std::ptrdiff_t>(index));
    // Indices past the erased point move down by one: with markers on points 0, 2 and 3, deleting
    // the second leaves 0 and 2.
    for (Marker& marker : Markers) marker.positionIndex -= marker.positionIndex > point;
}

ThreadPathData ReducePoints(const ThreadPathData& points, float threshold) {
    ThreadPathData kept;
    for (auto point = points.begin(); point != points.end(); ++point) {
        const auto isNear = [&](const ThreadPoint& other) {
            return glm::distance(other.Position, point->Position) < threshold;
        };
        // Compares with all earlier points, dropped ones included, so a chain thins further than
        // its ends suggest: at threshold 0.01, points at 0, 0.006 and 0.012 leave only the first.
        if (std::none_of(points.begin(), point, isNear)) kept.push_back(*point);
    }
    return kept;
}

ThreadPathData SortPointsByY(ThreadPathData points) {
    std::ranges::stable_sort(points, {}, [](const ThreadPoint& point) { return point.Position.y; });
    return points;
}

ThreadPathData SortAroundRing(ThreadPathData points) {
    // From the lowest, each next the nearest of those left: round a slice's outline, and along a row in its order.
    return PathTools::SortByNearest(std::move(points));
}

std::vector<PointGroup> CreateSlicedGroups(const Mesh& mesh, float sliceHeight, float reduceThreshold) {
    constexpr float SameVertex = 0.01f;
    ThreadPathData points;
    for (const Vertex& vertex : mesh.Vertices) points.push_back({vertex.Position, vertex.Normal});
    points = SortPointsByY(ReducePoints(points, SameVertex));

    std::vector<PointGroup> groups;
    for (const ThreadPoint& point : points) {
        // Height is measured from the slice's lowest point, which is its first because the points
        // are sorted. With a slice height of 0.1, heights 0, 0.08, 0.12, 0.19 and 0.25 form three
        // slices, starting at 0, 0.12 and 0.25.
        if (groups.empty() || point.Position.y - groups.back().Points.front().Position.y > sliceHeight) {
            groups.emplace_back();
        }
        groups.back().Points.push_back(point);
    }
    for (PointGroup& group : groups) {
        group.Points = SortAroundRing(std::move(group.Points));
        PlaceMarkers(group, reduceThreshold);
    }
    return groups;
}

}  // namespace tolltown::SurfaceTools

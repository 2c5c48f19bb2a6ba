/*
 * Turns mesh corners into ordered chains of thread points and edits such chains. The two mesh
 * readers average corners in groups of fixed size, then let SortByNearest string the averages into
 * a line, since index or vertex order need not follow the strip. Functions that take a path by
 * reference change it in place; the sorting and density functions return a new one.
 */
#include "printer/tools/path_tools.h"

#include <span>

#include "engine/core/log.h"

namespace tolltown::PathTools {
namespace {

constexpr float SamePlace = 1e-5f;

// Trim comes from `a` and is not blended, so a colour change stays at `b`.
ThreadPoint Between(const ThreadPoint& a, const ThreadPoint& b, float share) {
    return {Lerp(a.Position, b.Position, share), Normalized(Lerp(a.LookDirection, b.LookDirection, share)), a.Trim};
}

/// The middle of each complete group of `size` points.
ThreadPathData MiddlesOf(const ThreadPathData& points, std::size_t size) {
    ThreadPathData middles;
    // A remainder is dropped: 7 points in threes give two middles, and the seventh counts for
    // nothing.
    for (std::size_t first = 0; first + size <= points.size(); first += size) {
        ThreadPoint sum{.LookDirection = {}};
        for (const ThreadPoint& point : std::span(points).subspan(first, size)) {
            sum.Position += point.Position;
            sum.LookDirection += point.LookDirection;
        }
        middles.push_back({sum.Position / static_cast<float>(size), Normalized(sum.LookDirection)});
    }
    return middles;
}

}  // namespace

std::string CountRange(std::size_t least, std::size_t most) {
    return least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
}

ThreadPathData SortByNearest(ThreadPathData points, std::size_t start) {
    if (start >= points.size()) return points;
    auto next = points.begin() + static_cast<std::ptrdiff_t>(start);
    for (auto place = points.begin(); place != points.end(); ++place) {
        // Everything before `place` is settled. Rotating instead of swapping keeps the remaining
        // points in their order, so at equal distance the earlier one wins. Points at x 0, 5, 1
        // become 0, 1, 5.
        std::rotate(place, next, next + 1);
        next = std::ranges::min_element(place + 1, points.end(), {}, [&](const ThreadPoint& point) {
            return glm::distance(point.Position, place->Position);
        });
    }
    return points;
}

void CreateLoop(ThreadPathData& path) {
    if (!path.empty() && glm::distance(path.front().Position, path.back().Position) >= SamePlace) {
        path.push_back(path.front());
    }
}

ThreadPathData CentersOfTriangles(const Mesh& mesh) {
    ThreadPathData corners;
    for (std::uint32_t index : mesh.Indices) {
        corners.push_back({mesh.Vertices[index].Position, mesh.Vertices[index].Normal});
    }
    // Sorting before pairing averages triangles that follow each other in the chain, not in the
    // index list: 12 indices give 4 centres, then 2 points.
    return SortByNearest(MiddlesOf(SortByNearest(MiddlesOf(corners, 3)), 2));
}

ThreadPathData CentersOfCorners(const Mesh& mesh) {
    ThreadPathData corners;
    for (const Vertex& vertex : mesh.Vertices) corners.push_back({vertex.Position, vertex.Normal});
    // The groups of four rely on vertex order, which this keeps. 16 distinct corners give 4
    // middles and, with one point added in each stretch, 7 points.
    DeleteDuplication(corners);
    return IncreasePointDensity(SortByNearest(MiddlesOf(corners, 4)), 1);
}

ThreadPathData IncreasePointDensity(const ThreadPathData& path, int count) {
    ThreadPathData dense;
    for (std::size_t i = 0; i < path.size(); ++i) {
        dense.push_back(path[i]);
        for (int j = 1; j <= count && i + 1 < path.size(); ++j) {
            dense.push_back(Between(path[i], path[i + 1], static_cast<float>(j) / static_cast<float>(count + 1)));
        }
    }
    return dense;
}

void ChangeLastElement(ThreadPathData& path) {
    // Larger than SamePlace, so CreateLoop called after this would take a closed path for an open
    // one and append the first point again.
    constexpr float Hair = 0.0001f;
    if (!path.empty()) path.back().Position.x -= Hair;
}

void DeleteDuplication(ThreadPathData& path) {
    ThreadPathData kept;
    for (const ThreadPoint& point : path) {
        if (std::ranges::find(kept, point.Position, &ThreadPoint::Position) == kept.end()) kept.push_back(point);
    }
    path = std::move(kept);
}

void DeleteStraightPoints(ThreadPathData& path) {
    constexpr float SlightestBend = 2;  // Degrees.
    // Backwards, so that a deletion leaves the indices still to visit valid. Both ends stay, and
    // paths under three points are left alone.
    for (int i = static_cast<int>(path.size()) - 2; i > 0; --i) {
        const ThreadPoint &before = path[i - 1], &point = path[i], &after = path[i + 1];
        // `after` is the next point that survived, so small bends add up: with equal steps turning
        // 1.5 degrees each, dropping one point makes the bend before it 2.25, and that point
        // stays.
        const float bend = AngleBetween(point.Position - before.Position, after.Position - point.Position);
        if (bend < SlightestBend && before.Trim == point.Trim && point.Trim == after.Trim) DeletePoint(path, i);
    }
}

void LogIndexOutOfRange() {
    Log::Warning("Index out of range!");
}

void AddVector(ThreadPathData& path, Vec3 shift) {
    for (ThreadPoint& point : path) point.Position += shift;
}

void DeleteSmallLength(std::vector<ThreadPathData>& lines, float threshold) {
    std::erase_if(
        lines, [&](const ThreadPathData& line) { return line.size() < 2 || CalculateTotalLength(line) < threshold; });
}

std::vector<ThreadPathData> CreatePathsBetween(const ThreadPathData& left, const ThreadPathData& right) {
    constexpr Vec3 Setback{0, 0, -0.1f};
    constexpr Vec3 Sag{0, 0, -0.175f};
    std::vector<ThreadPathData> lines;
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        ThreadPathData& line = lines.emplace_back(ThreadPathData{right[i], Between(right[i], left[i], 0.5f), left[i]});
        // Only the middle sags, and the setback then moves all three: ends at z 0 finish at -0.1,
        // the middle at -0.275.
        line[1].Position += Sag;
        AddVector(line, Setback);
    }
    return lines;
}

}  // namespace tolltown::PathTools

// Authoring: reading a chain of points from a mesh, ordering it, and trimming the finished path.
#pragma once

#include "engine/render/mesh.h"
#include "printer/line/thread_path.h"

namespace tolltown::PathTools {

/// From point `start` on, always the nearest of those that are left.
/// "81", or "20 to 44": the points of some lines, for a tool to say what it made.
std::string CountRange(std::size_t least, std::size_t most);

ThreadPathData SortByNearest(ThreadPathData points, std::size_t start = 0);

/// Repeats the first point at the end, unless it is there already.
void CreateLoop(ThreadPathData& path);

/// The middle line of a thin strip or tube: one point for each two triangles, or for each four corners.
ThreadPathData CentersOfTriangles(const Mesh& mesh);
ThreadPathData CentersOfCorners(const Mesh& mesh);

/// With `count` more points in each stretch.
ThreadPathData IncreasePointDensity(const ThreadPathData& path, int count);

/// With `count` points fewer (at most all but one): every ⌈L ÷ (L − count)⌉-th of the L points from the first. Where
/// that step runs past the end before the slots are filled, the last point fills the rest, so the line still ends
/// where it did.
template <class Point>
std::vector<Point> DecreasePointDensity(const std::vector<Point>& points, int count) {
    const int total = static_cast<int>(points.size());
    if (total == 0) return points;
    const int slots = total - std::clamp(count, 0, total - 1);
    const int step = (total + slots - 1) / slots;
    std::vector<Point> fewer;
    for (int slot = 0; slot < slots; ++slot) fewer.push_back(points[std::min(slot * step, total - 1)]);
    return fewer;
}

void LogIndexOutOfRange();

/// A copy without the element at `index`; for an index that is not there, logs an error and returns it unchanged.
template <class T>
std::vector<T> RemoveElement(std::vector<T> array, int index) {
    if (index < 0 || index >= static_cast<int>(array.size())) {
        LogIndexOutOfRange();
        return array;
    }
    array.erase(array.begin() + index);
    return array;
}

/// Moves the last point by a hair, so that DeleteDuplication leaves a loop closed.
void ChangeLastElement(ThreadPathData& path);

/// Keeps the first point at each position.
void DeleteDuplication(ThreadPathData& path);

/// Drops the points at which neither the direction nor the colour changes.
void DeleteStraightPoints(ThreadPathData& path);

inline void DeletePoint(ThreadPathData& path, int index) {
    path = RemoveElement(std::move(path), index);
}
void AddVector(ThreadPathData& path, Vec3 shift);
void DeleteSmallLength(std::vector<ThreadPathData>& lines, float threshold);

/// A sagging three-point line from each point of `right` to the same point of `left`.
std::vector<ThreadPathData> CreatePathsBetween(const ThreadPathData& left, const ThreadPathData& right);

}  // namespace tolltown::PathTools

// Authoring: reading a chain of points from a mesh, ordering it, and trimming the finished path.
#pragma once

#include "engine/render/mesh.h"
#include "printer/line/thread_path.h"

namespace tolltown::PathTools {

/// From point `start` on, always the nearest of those that are left.
ThreadPathData SortByNearest(ThreadPathData points, std::size_t start = 0);

/// Repeats the first point at the end, unless it is there already.
void CreateLoop(ThreadPathData& path);

/// The middle line of a thin strip or tube: one point for each two triangles, or for each four corners.
ThreadPathData CentersOfTriangles(const Mesh& mesh);
ThreadPathData CentersOfCorners(const Mesh& mesh);

/// With `count` more points in each stretch.
ThreadPathData IncreasePointDensity(const ThreadPathData& path, int count);

/// With `count` points fewer, evenly spaced along it. Both ends stay.
ThreadPathData DecreasePointDensity(const ThreadPathData& path, int count);

/// Moves the last point by a hair, so that DeleteDuplication leaves a loop closed.
void ChangeLastElement(ThreadPathData& path);

/// Keeps the first point at each position.
void DeleteDuplication(ThreadPathData& path);

/// Drops the points at which neither the direction nor the colour changes.
void DeleteStraightPoints(ThreadPathData& path);

void DeletePoint(ThreadPathData& path, int index);  ///< Logs an error for an index that is not there.
void AddVector(ThreadPathData& path, Vec3 shift);
void DeleteSmallLength(std::vector<ThreadPathData>& lines, float threshold);

/// A sagging three-point line from each point of `right` to the same point of `left`.
std::vector<ThreadPathData> CreatePathsBetween(const ThreadPathData& left, const ThreadPathData& right);

}  // namespace tolltown::PathTools

// Authoring: finding points on the surface of a mesh, by rows of rays or by slicing its vertices.
#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "printer/line/thread_path.h"

namespace tolltown::SurfaceTools {

/// Where the ray first meets a face, with that face's normal and colour.
std::optional<ThreadPoint> Raycast(const Mesh& mesh, const Ray& ray);

/// The first point, every `factor`-th one before the last, and the last: one point gives itself twice.
ThreadPathData DecreaseDensity(const ThreadPathData& points, int factor);

/// A grid of parallel rays. The hits of each row become one line.
struct RayRows {
    Vec3 Center;
    Quat Rotation = NoRotation;  ///< The rays go along its z axis.
    int Count = 400;             ///< Rays per row.
    float Density = 400;         ///< Rays per unit.
    int VectorFactor = 10;       ///< Every so many hits are kept.
    float LineHeightIncrement = 0.015f;
    float Reach = 1;         ///< Of the rows, to either side of the centre.
    bool GetReverse = true;  ///< Each row is also cast from the far side of the origin.

    std::vector<ThreadPathData> DetectXAxis(const Mesh& mesh) const { return Detect(mesh, AxisX, AxisY); }
    std::vector<ThreadPathData> DetectYAxis(const Mesh& mesh) const { return Detect(mesh, AxisY, AxisX); }

private:
    std::vector<ThreadPathData> Detect(const Mesh& mesh, Vec3 along, Vec3 across) const;
    ThreadPathData SendRays(const Mesh& mesh, Vec3 along, Vec3 offset) const;
};

/// The vertices of a mesh at about one height.
struct PointGroup {
    /// A point, brought to the group's average height.
    struct Marker {
        ThreadPoint Point;
        std::size_t positionIndex = 0;
    };

    ThreadPathData Points;
    std::vector<Marker> Markers;       ///< Points that would crowd an earlier marker have none.
    std::vector<Ref<Object>> spheres;  ///< In the authoring scene, one for each marker.

    void DeleteMarker(std::size_t index);  ///< With its own point, and its sphere's entry.
};

/// Marks the group's points at its average height, leaving out each that would lie within `threshold` of a marker
/// before it.
void PlaceMarkers(PointGroup& group, float threshold);

/// Without those that lie closer than `threshold` to an earlier one.
ThreadPathData ReducePoints(const ThreadPathData& points, float threshold);

/// From the lowest up, each with its normal; points at one height keep their order.
ThreadPathData SortPointsByY(ThreadPathData points);

/// Round the ring that they make in their slice, from the first by nearest neighbour: in the vertices' own order a
/// line would zig-zag from side to side through the car.
ThreadPathData SortAroundRing(ThreadPathData points);

/// From the bottom up, each slice's points round its ring.
std::vector<PointGroup> CreateSlicedGroups(const Mesh& mesh, float sliceHeight = 0.1f, float reduceThreshold = 0.01f);

}  // namespace tolltown::SurfaceTools

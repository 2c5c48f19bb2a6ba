// Authoring: the vertices of a mesh sliced by height into flat rings of marker spheres.
#pragma once

#include "engine/platform/random.h"
#include "engine/scene/component.h"
#include "printer/tools/surface_tools.h"

namespace tolltown {

/// Reads the vertices of the mesh on its own object, drops duplicates and near neighbours, slices them by height and
/// shows each slice as a ring of spheres in a colour of its own, under a "GroupParent". Deleting a sphere deletes its
/// point; CreateThreadData then makes each ring a thread line.
class SurfacePointsGenerator : public Component {
public:
    std::vector<SurfaceTools::PointGroup> pointGroups;
    float reduceThreshold = 0.01f;  ///< Spheres closer than this to one already made are left out.
    float sliceHeight = 0.1f;
    float sphereScale = 0.1f;

    void CreatePoints();
    /// For one group: a "GroupParent" with a sphere at the group's average height for each point that lies farther
    /// than `threshold` from the spheres before it.
    void CreateSpheresForGroup(SurfaceTools::PointGroup& group, float threshold);
    static float CalculateAverageY(const std::vector<Vec3>& positions);
    /// Takes the sphere's own point out of its group; the sphere itself is being destroyed.
    void DeleteSphere(const Object& sphere);
    void CreateThreadData();  ///< A PrinterThreadData on every group's parent.
    void ResetData();

private:
    RandomStream _colors{1};  // Its own, so that the game's stream never moves.
};

/// On each sphere of a SurfacePointsGenerator: when the sphere is destroyed, its point goes too.
class SphereData : public Component {
public:
    Ref<Object> groupParent;
    Ref<SurfacePointsGenerator> surfacePointsGenerator;
    int positionIndex = 0;  ///< Of the sphere's point in its group, when it was made.

    void OnDestroy() override;
};

/// Marks an object that the authoring tools may clear away; it does nothing itself.
class SphereDestroyer : public Component {};

}  // namespace tolltown

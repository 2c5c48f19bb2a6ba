#pragma once

#include <vector>

#include "engine/spline/spline_mesh.h"

namespace tolltown {

enum class SplineChannelMeshes { Road0, Road1, DottedMark, Plane };

/// Keeps the control points and cross-sections of the splines under its object, so that those can be stripped while
/// they are not needed. It puts them back at its start.
class SaveLoadSplines : public Component {
public:
    using Profile = std::vector<Vec2>;

    struct MeshAndEnum {
        Profile Mesh;
        SplineChannelMeshes SplineChannelMesh;
    };

    /// The catalogue of cross-sections. One that is not in it is saved as Road0; a kind that is not, loads the first.
    std::vector<MeshAndEnum> MeshAndEnums;

    void SaveSplineAndPoints(Object& root);  ///< Also forgets the saved cross-sections, so it comes first.
    void SaveSplineMeshes(Object& root);
    void SetSplinesToOnePoint();
    void SetSplineMeshesToNull();

    void Start() override;

private:
    struct SplinesAndPoints {
        Ref<Spline> Path;
        bool MeshColliderEnabled;
        std::vector<Vec3> Points;  // In the world.
    };

    struct SplineChannelsAndMeshes {
        Ref<SplineMesh> Surface;
        std::vector<SplineChannelMeshes> Kinds;  // One for each channel.
    };

    void LoadSplineChannelsAndMeshesList();
    void LoadSplineAndPoints();
    const Profile& GetSplineMeshes(SplineChannelMeshes kind) const;
    SplineChannelMeshes GetSplineChannelMeshes(const Profile& mesh) const;

    std::vector<SplinesAndPoints> _points;
    std::vector<SplineChannelsAndMeshes> _meshes;
};

/// Strips the cross-sections of every spline mesh under `root`.
void DestroyDrawableChildren(Object& root);

}  // namespace tolltown

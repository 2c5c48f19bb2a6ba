#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace tolltown {

/// One mesh at one place, for the length of one frame.
struct DrawItem {
    static constexpr float FullDetail = 3.2f;  ///< Below this, a mesh gives way to its simplified form.

    const MeshRef* Shape;
    Mat4 Matrix;
    Bounds Extent;  ///< In the world.
    Material Look;
    float Depth = 0;   ///< Of its centre, in front of the camera.
    float Detail = 0;  ///< Pixels on the screen per unit of the mesh.
    bool Mirrored = false;

    const Mesh* Identity() const { return Shape->get(); }
    bool IsTransparent() const { return Look.Paint.A < 1; }

    /// This with the simplified mesh, if there is one and the detail is below `leastDetail`.
    DrawItem SimplifiedBelow(float leastDetail) const;
};

/// Replaces `items` with every mesh and particle on the camera's layers, in view or not.
void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items);

}  // namespace tolltown

#pragma once

#include <array>

#include "engine/core/math.h"

namespace tolltown {

/// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes for a box that lies just outside an edge.
    bool Touches(const Bounds& bounds) const {
        if (bounds.Empty()) return false;
        const Vec4 center{bounds.Center(), 1};
        const Vec3 half = bounds.Size() * 0.5f;
        return std::ranges::all_of(
            _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
    }

private:
    std::array<Vec4, 6> _planes;  // They face inward.
};

}  // namespace tolltown

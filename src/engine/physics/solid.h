// The geometry under contacts, rays and sweeps.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace tolltown {

struct OrientedBox {
    Vec3 Center;
    Vec3 HalfSize;
    Quat Rotation = NoRotation;

    Vec3 ClosestPoint(Vec3 point) const;
    bool operator==(const OrientedBox&) const = default;
};

/// Everything within Radius of a box. With a flat or empty box this is a capsule or a sphere.
struct Solid {
    OrientedBox Core;
    float Radius = 0;

    Bounds Extent() const;
    Vec3 ClosestPoint(Vec3 point) const;
    bool operator==(const Solid&) const = default;
};

struct Impact {
    float Distance = 0;
    Vec3 Normal;
};

bool Overlap(const Solid& a, const Solid& b);

/// Where `box`, moving along the unit `direction`, first touches `solid`; none when it misses or starts inside. A box
/// without size is a ray.
std::optional<Impact> Sweep(const OrientedBox& box, Vec3 direction, const Solid& solid);

/// Hits either side of a triangle.
std::optional<Impact> CastAtMesh(const Ray& ray, const Mesh& mesh, const Mat4& meshToWorld);

}  // namespace tolltown

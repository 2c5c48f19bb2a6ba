#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tolltown {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    std::array<std::uint8_t, 4> Rgba;
};

inline std::array<std::uint8_t, 4> ToRgba(Color color) {
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

/// A run of a mesh's indices, with the extent of what they draw.
struct MeshPart {
    Bounds Extent;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Coloured triangles. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from its front.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Bounds Extent;  ///< Around all vertices.

    /// Optionally, the mesh cut into places that follow one another, so that those off the screen need not be drawn.
    /// Neighbours follow one another too, so that what is seen is drawn in few runs.
    std::vector<MeshPart> Parts;

    /// Optionally, the same thing in fewer triangles. It is drawn from far away, and casts the shadow unless close by.
    std::shared_ptr<const Mesh> Simplified;
};

/// A finished mesh never changes, so objects share it and the renderer draws them in one call.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace tolltown

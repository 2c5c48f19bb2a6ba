#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace tolltown {

/// Where a part goes.
struct Placement {
    Vec3 At;
    Vec3 Turn;  ///< Euler angles.
    Vec3 Scale{1};
};

/// Builds a flat-shaded mesh from simple solids.
///
///     MeshBuilder tree;
///     tree.Cylinder({0, 0, 0}, 0.2f, 1, Bark).Cone({0, 1, 0}, 1, 2, Leaves);
///     return tree.Build();
class MeshBuilder {
public:
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    /// A flat, convex face. Its corners run clockwise, seen from its front; repeated ones are skipped.
    MeshBuilder& Face(std::span<const Vec3> corners, Color color);

    /// The walls between two rings of as many points, which run clockwise seen from beyond `upper`.
    MeshBuilder& Loft(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color);

    /// A level ring for Face and Loft.
    static std::vector<Vec3> Ring(Vec3 center, float radius, int sides);

    MeshBuilder& Box(Vec3 center, Vec3 size, Color color);
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel, Color color);
    MeshBuilder& Sphere(Vec3 center, float radius, Color color, int sides = 8);

    /// These stand upright on `base`.
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, Color color, int sides = 10);
    MeshBuilder& Cone(Vec3 base, float radius, float height, Color color, int sides = 8, float topRadius = 0);
    MeshBuilder& Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Color color, Vec2 topShift = {});

    /// A round bar from one point to another.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);

    /// Outlines are (x, z) points in either order, and may be concave.
    MeshBuilder& Polygon(const std::vector<Vec2>& outline, float y, Color color);
    MeshBuilder& Prism(const std::vector<Vec2>& outline, float bottom, float top, Color topColor, Color sideColor);
    MeshBuilder& Disc(Vec3 center, float radius, Color color, int sides = 16, float innerRadius = 0);

    /// A side view of (z, y) points, drawn out to `width` along x.
    MeshBuilder& Extrude(const std::vector<Vec2>& profile, float width, Color color);

    MeshBuilder& Add(const Mesh& mesh, const Placement& placement = {}, Color tint = Colors::White);

    /// Everything that `parts` adds is moved by `placement`.
    MeshBuilder& Within(const Placement& placement, const std::function<void()>& parts);

    /// Removes the faces that look down, from a mesh that is only ever seen and lit from above.
    MeshBuilder& DropUndersides();

    bool Empty() const { return _mesh.Indices.empty(); }

    /// Hands the mesh over and starts a new one.
    MeshRef Build(MeshRef simplified = nullptr);

    /// One mesh of `parts`, each of them a MeshPart in this order, and the same of their simplified forms. None when
    /// all are empty.
    static MeshRef Merge(std::span<const MeshRef> parts);

private:
    MeshBuilder& Capped(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color);
    void Fill(const std::vector<Vec2>& clockwise, float y, Color color, float facing);
    void Move(std::size_t firstVertex, std::size_t firstIndex, const Placement& placement);

    Mesh _mesh;
};

}  // namespace tolltown

/*
 * Tests boxes and rounded solids for overlap, and finds where a moving box or a ray first meets a
 * solid or a mesh. Pairs without a radius are settled on separating axes, once as a yes or no and
 * once as a span of travel. Where a radius is involved, the gap between the two cores is measured
 * by repeated projection and compared with it. Nothing is kept between calls.
 */
#include "engine/physics/solid.h"

#include <glm/gtx/intersect.hpp>

namespace tolltown {
namespace {

constexpr float Touching = 1e-4f;

/// Calls `visit(axis, gap, reach)` for each direction that could separate two boxes, until it returns false. `gap` is
/// how far the centre of `b` lies along the axis, and `reach` the gap at which the boxes touch.
template <class Visit>
bool ForSeparatingAxes(const OrientedBox& a, const OrientedBox& b, Visit visit) {
    const glm::mat3 axesA = glm::mat3_cast(a.Rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.Rotation);
    const auto test = [&](Vec3 axis) {
        // `axis * axesA` is the axis seen from inside the box, so each dot product is half the
        // length of that box's shadow. Gap and reach both grow with the axis' length, so the cross
        // products below need no normalizing.
        const float reach = glm::dot(glm::abs(axis * axesA), a.HalfSize) + glm::dot(glm::abs(axis * axesB), b.HalfSize);
        return visit(axis, glm::dot(b.Center - a.Center, axis), reach);
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(axesA[i]) || !test(axesB[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec3 axis = glm::cross(axesA[i], axesB[j]);
            // Nearly parallel edges give a cross product near zero, where gap and reach both
            // vanish and `gap < reach` would wrongly part the boxes.
            if (glm::dot(axis, axis) > Touching && !test(axis)) return false;
        }
    }
    return true;
}

/// From the nearest point of `a` to the nearest point of `b`, found by projecting back and forth.
Vec3 Separation(const OrientedBox& a, const OrientedBox& b) {
    constexpr int Rounds = 12;
    Vec3 onA = a.Center;
    for (int round = 0; round < Rounds; ++round) onA = a.ClosestPoint(b.ClosestPoint(onA));
    return b.ClosestPoint(onA) - onA;
}

// On each axis the shadows overlap for one span of travel: gap 5, reach 2 and speed 1 give 3 to 7.
// The boxes touch while all spans overlap, so the latest start is the impact and the earliest end
// is the limit.
std::optional<Impact> SweepAtBox(const OrientedBox& box, Vec3 direction, const OrientedBox& target) {
    Impact first{-Infinity, -direction};
    float last = Infinity;
    const bool meets = ForSeparatingAxes(box, target, [&](Vec3 axis, float gap, float reach) {
        const float speed = glm::dot(direction, axis);
        // Moving across the axis leaves the gap as it is, so this axis either parts the boxes for
        // the whole sweep or does not matter.
        if (std::abs(speed) < 1e-6f) return std::abs(gap) < reach;
        const float middle = gap / speed;
        const float half = reach / std::abs(speed);
        if (middle - half > first.Distance) first = {middle - half, speed > 0 ? -axis : axis};
        last = std::min(last, middle + half);
        return first.Distance <= last;
    });
    // A negative start means that the box began inside the target or has it behind.
    if (!meets || first.Distance < 0) return std::nullopt;
    return Impact{first.Distance, Normalized(first.Normal)};
}

// Each move goes up to the plane that separates the two, so it never passes through.
std::optional<Impact> SweepAtRounded(OrientedBox box, Vec3 direction, const Solid& target) {
    constexpr int MostMoves = 32;
    float travelled = 0;
    for (int move = 0; move < MostMoves; ++move) {
        const Vec3 separation = Separation(box, target.Core);
        const Vec3 toward = Normalized(separation);
        const float gap = glm::length(separation) - target.Radius;
        if (gap < Touching) return move == 0 ? std::nullopt : std::optional(Impact{travelled, -toward});
        const float closing = glm::dot(direction, toward);
        // Both shapes are convex, so once the gap stops closing it cannot close again.
        if (closing < Touching) break;
        // With a gap of 3 and a closing speed of 0.5 the box moves 6.
        travelled += gap / closing;
        box.Center += direction * (gap / closing);
    }
    return std::nullopt;
}

}  // namespace

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    return Center + Rotation * glm::clamp(glm::conjugate(Rotation) * (point - Center), -HalfSize, HalfSize);
}

Bounds Solid::Extent() const {
    const glm::mat3 axes = glm::mat3_cast(Core.Rotation);
    Vec3 reach(Radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * Core.HalfSize[axis];
    return {Core.Center - reach, Core.Center + reach};
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    return MoveTowards(Core.ClosestPoint(point), point, Radius);
}

bool Overlap(const Solid& a, const Solid& b) {
    // Without any radius this comparison could not succeed, as no length is below 0; hence the
    // axes for plain boxes.
    if (a.Radius > 0 || b.Radius > 0) return glm::length(Separation(a.Core, b.Core)) < a.Radius + b.Radius;
    return ForSeparatingAxes(a.Core, b.Core, [](Vec3, float gap, float reach) { return std::abs(gap) < reach; });
}

std::optional<Impact> Sweep(const OrientedBox& box, Vec3 direction, const Solid& solid) {
    return solid.Radius > 0 ? SweepAtRounded(box, direction, solid) : SweepAtBox(box, direction, solid.Core);
}

std::optional<Impact> CastAtMesh(const Ray& ray, const Mesh& mesh, const Mat4& meshToWorld) {
    // A ray that falls exactly on a shared edge must not slip between its two triangles.
    constexpr float Slack = 1.0001f;
    std::optional<Impact> nearest;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        Vec3 corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = meshToWorld * Vec4(mesh.Vertices[mesh.Indices[i + k]].Position, 1);
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
        for (Vec3& corner : corners) corner = Lerp(middle, corner, Slack);
        Vec2 where;
        float distance = 0;
        if (!glm::intersectRayTriangle(ray.Origin, ray.Direction, corners[0], corners[1], corners[2], where,
                                       distance)) {
            continue;
        }
        if (distance < 0 || (nearest && nearest->Distance <= distance)) continue;
        // The normal follows the order of the corners, so on a hit from behind it points along the
        // ray.
        nearest = {distance, Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]))};
    }
    return nearest;
}

}  // namespace tolltown

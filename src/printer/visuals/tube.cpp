/*
 * Sweeps a six-sided ring along a path and appends the result to a mesh, which may already hold
 * other tubes. AddTube finds a direction for each point and adds a ring of radius zero at both
 * ends, which closes them to points. AddRing joins a ring to the six vertices added just before
 * it, so the rings of one tube must follow each other without a break.
 */
#include "printer/visuals/tube.h"

namespace tolltown {
namespace {

constexpr std::uint32_t Sides = 6;
constexpr std::array<Vec3, Sides> Hexagon{
    {{0, 1, 0}, {0.866f, 0.5f, 0}, {0.866f, -0.5f, 0}, {0, -1, 0}, {-0.866f, -0.5f, 0}, {-0.866f, 0.5f, 0}}};

/// A ring of vertices around `point`, joined to the ring before it unless it is the `first`.
void AddRing(Mesh& mesh, const ThreadPoint& point, Vec3 forward, float radius, TubePaint paint, bool first) {
    constexpr float TrimShade = 0.25f;
    const Color crest = point.Trim.value_or(paint.Crest);
    const Color flank = point.Trim ? point.Trim->Darker(TrimShade) : paint.Flank;
    const Quat frame = LookRotation(forward, point.LookDirection);
    const auto ring = static_cast<std::uint32_t>(mesh.Vertices.size());

    for (std::uint32_t side = 0; side < Sides; ++side) {
        const Vec3 normal = frame * Hexagon[side];
        // Height 1 gives 1.25, clamped to pure crest; 0.5 gives 0.75; -0.5 and -1 clamp to pure
        // flank.
        const Color shade = Lerp(flank, crest, Clamp01(0.25f + Hexagon[side].y));
        mesh.Vertices.push_back({point.Position + normal * radius, normal, ToRgba(shade)});
        mesh.Extent.Include(mesh.Vertices.back().Position);
        if (first) continue;
        const std::uint32_t left = ring + side, right = ring + (side + 1) % Sides;
        // With ring 12 and side 5, left is 17 and right wraps to 12, giving triangles 11, 17, 12
        // and 11, 12, 6.
        mesh.Indices.insert(mesh.Indices.end(), {left - Sides, left, right, left - Sides, right, right - Sides});
    }
}

}  // namespace

void AddTube(Mesh& mesh, const ThreadPathData& path, float radius, TubePaint paint) {
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const ThreadPoint& point = path[i];
        const Vec3 forward = Normalized(Normalized(point.Position - path[i == 0 ? 0 : i - 1].Position) +
                                        Normalized(path[std::min(i + 1, last)].Position - point.Position));
        // A negative reach marks the opening tip, which has no ring to join, so the radius must be
        // above zero.
        const auto addTip = [&](float reach) {
            AddRing(mesh, {point.Position + forward * reach, point.LookDirection, point.Trim}, forward, 0, paint,
                    reach < 0);
        };
        if (i == 0) addTip(-radius);
        AddRing(mesh, point, forward, radius, paint, false);
        if (i == last) addTip(radius);
    }
}

}  // namespace tolltown

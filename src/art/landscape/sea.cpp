/*
 * Builds rings of sand, foam and water around a rectangle of land, with boats scattered over them.
 * Offshore gives every ring and boat its place, so all of them follow one wavy coast. Quads and
 * boats are sorted by their share of the way around into slices, which are merged at the end as
 * separate parts.
 */
#include "art/landscape/sea.h"

#include "art/models/palette.h"
#include "engine/platform/random.h"
#include "engine/render/mesh_builder.h"

namespace tolltown {
namespace {

namespace Paint = Models::Paint;

constexpr int CoastPoints = 160;
constexpr int Boats = 26;
constexpr int Slices = 16;
constexpr float SeaLevel = -0.4f;

/// A point `distance` off the land, a `share` of the way around it.
Vec3 Offshore(const Rect& land, float share, float distance) {
    const float angle = 2 * Pi * share;
    const Vec2 heading{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component stretches the heading to the rim of a square, which is then
    // scaled to the land. For land of 200 by 100, a share of 0.25 gives (100, 0) and 0.125 gives
    // the corner (100, 50).
    const Vec2 edge = heading / std::max(std::abs(heading.x), std::abs(heading.y)) * land.Size() / 2.0f;
    // Whole multiples of the angle make the wave meet itself after a full turn.
    const float bays = 1 + 0.3f * std::sin(angle * 9) + 0.18f * std::sin(angle * 23 + 1);
    // The wave grows with the distance up to 14 and then stays the same, so the outer rings run
    // parallel to the coast. At 12 the shore lies between 6.24 and 17.76 off the land.
    const Vec2 point = land.Center() + edge + heading * (distance + std::min(distance, 14.0f) * (bays - 1));
    return {point.x, SeaLevel, point.y};
}

void AddBoat(MeshBuilder& sea, Color sail) {
    sea.Prism({{-1.6f, -3.5f}, {-1.9f, 1}, {0, 5}, {1.9f, 1}, {1.6f, -3.5f}}, 0, 1.2f, Paint::Wood, Paint::White);
    sea.Taper({0, 1.2f, -0.5f}, {1.2f, 6}, {0.2f, 0.2f}, 8, sail, {0, 2});
}

}  // namespace

MeshRef SeaAround(const Rect& land) {
    const std::pair<float, Color> bands[] = {{12, Paint::Sand},
                                             {14, Paint::White},
                                             {24, Paint::Water.Lighter(0.35f)},
                                             {44, Paint::Water.Lighter(0.15f)},
                                             {1500, Paint::Water}};
    std::array<MeshBuilder, Slices> slices;
    // Starts inside the land's edge, so that the sand runs under the ground and leaves no gap.
    float inner = -8;
    for (const auto& [outer, color] : bands) {
        for (int i = 0; i < CoastPoints; ++i) {
            const float from = static_cast<float>(i) / CoastPoints;
            // The modulo brings the last quad back to exactly share 0, so the ring closes without
            // a seam.
            const float to = static_cast<float>((i + 1) % CoastPoints) / CoastPoints;
            slices[i * Slices / CoastPoints].Quad(Offshore(land, from, inner), Offshore(land, from, outer),
                                                  Offshore(land, to, outer), Offshore(land, to, inner), color);
        }
        inner = outer;
    }

    RandomStream dice;
    for (int i = 0; i < Boats; ++i) {
        const Placement place{Offshore(land, static_cast<float>(i) / Boats, dice.Range(30.0f, 110.0f)),
                              AxisY * dice.Range(0.0f, 360.0f)};
        // The same share picks the slice as for the quads: boat 13 of 26 is halfway around and
        // goes into slice 8 of 16.
        MeshBuilder& slice = slices[i * Slices / Boats];
        slice.Within(place, [&] { AddBoat(slice, i % 2 ? Paint::Coral : Paint::White); });
    }
    std::vector<MeshRef> sea;
    for (MeshBuilder& slice : slices) sea.push_back(slice.Build());
    return MeshBuilder::Merge(sea);
}

}  // namespace tolltown

#include "art/roads/road_surface.h"

#include <gmock/gmock.h>

namespace tolltown {
namespace {

/// The colour of the highest triangle of `mesh` over a place on the ground, or none.
std::optional<std::array<std::uint8_t, 4>> TopColourAt(const Mesh& mesh, Vec2 place) {
    std::optional<std::array<std::uint8_t, 4>> top;
    float height = -Infinity;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vertex* corners[] = {&mesh.Vertices[mesh.Indices[i]], &mesh.Vertices[mesh.Indices[i + 1]],
                                   &mesh.Vertices[mesh.Indices[i + 2]]};
        float sides[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = corners[k]->Position, b = corners[(k + 1) % 3]->Position;
            sides[k] = (b.x - a.x) * (place.y - a.z) - (b.z - a.z) * (place.x - a.x);
        }
        const bool inside =
            (sides[0] >= 0 && sides[1] >= 0 && sides[2] >= 0) || (sides[0] <= 0 && sides[1] <= 0 && sides[2] <= 0);
        const float y = (corners[0]->Position.y + corners[1]->Position.y + corners[2]->Position.y) / 3;
        if (inside && y > height) height = y, top = corners[0]->Rgba;
    }
    return top;
}

// A curve that leaves a one-way road for a crossing two-way road, as close to the crossing as a city puts it.
TEST(RoadSurface, ACornerThatACurveClosesIsPavedAndOthersKeepTheirKerb) {
    RoadShape north{.Line = RoadLine::Rounded({{3, 0, -70}, {3, 0, 74}}, 14)};
    RoadShape across{.Line = RoadLine::Rounded({{-50, 0, -24}, {50, 0, -24}}, 14), .Lanes = 2, .TwoWay = true};
    RoadShape curve{.Line = RoadLine::Rounded({{3, 0, -41}, {3, 0, -25.6f}, {18.4f, 0, -25.6f}}, 16)};
    const RoadShape* roads[] = {&north, &across, &curve};
    const RoadCrossing crossings[] = {{.Newer = {1, 53}, .Older = {0, 46}}};
    const MeshRef paving = BuildRoadSurface(roads, crossings, 0).Paving;
    const auto asphalt = ToRgba(Color::Hex(0x4A5160));

    struct Case {
        const char* Corner;
        Vec2 Place;  // A metre off both roads' asphalt, beyond a rounded corner.
        bool Paved;
    };
    for (const Case& c : {Case{"between the curve and the crossing", {5.9f, -28.5f}, true},
                          Case{"an open corner", {0.1f, -19.5f}, false}}) {
        SCOPED_TRACE(c.Corner);
        EXPECT_EQ(TopColourAt(*paving, c.Place) == asphalt, c.Paved);
    }
}

}  // namespace
}  // namespace tolltown

/*
 * Turns outlines in longitude and latitude into flat map shapes, and builds the meshes of a
 * stylised map from them: slabs, borders, scenery and sea. Outlines must go through Project first,
 * since Slab, Details and Sea take map units as they come. Slab builds around an origin of its
 * own, whereas Details and Sea stay in map coordinates. ForEachEdge underlies the strokes, the
 * inside test and the bounding box, so all three agree on how an outline closes.
 */
#include "art/atlas.h"

#include "art/models/palette.h"
#include "art/models/props.h"
#include "engine/platform/random.h"
#include "engine/render/mesh_builder.h"

namespace tolltown::Atlas {
namespace {

namespace Paint = Models::Paint;
using Models::Prop;

constexpr float UnitsPerDegree = 6;
constexpr Vec2 Middle{-96, 38};
constexpr float LongestEdge = 2;  // Degrees.

constexpr Vec2 LabelRoom{11, 8.5f};  // Half of it.
constexpr float PropSpacing = 4.4f;
constexpr float PropScale = 0.72f;
constexpr float PropLean = 36;  // Degrees to the north, so that a camera high above sees them from the side.
constexpr float PropLift = 0.5f;

Vec3 At(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// Treats outlines as closed loops: the modulo joins the last point to the first. An outline must
// not repeat its first point at the end, or Stroke would get an edge of no length to normalize.
void ForEachEdge(const Region& region, const std::function<void(Vec2 from, Vec2 to)>& visit) {
    for (const Outline& outline : region.Outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) visit(outline[i], outline[(i + 1) % outline.size()]);
    }
}

// Counts the edges to the right of the point by the even-odd rule, over all outlines together. An
// outline within another thus cuts a hole, and separate islands both count as inside.
bool Contains(const Region& region, Vec2 point) {
    bool inside = false;
    ForEachEdge(region, [&](Vec2 a, Vec2 b) {
        // Only edges with ends on different sides of the point's height count. A level edge
        // therefore never reaches the division by b.y - a.y, which would be zero.
        if ((a.y > point.y) == (b.y > point.y)) return;
        if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    });
    return inside;
}

/// Whether the corners of a square around `point` all pass the test.
bool AllAround(Vec2 point, float reach, const std::function<bool(Vec2)>& test) {
    return std::ranges::all_of(std::array{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}},
                               [&](Vec2 corner) { return test(point + corner * reach); });
}

/// A flat band along every edge, with round joins.
void Stroke(MeshBuilder& mesh, const Region& region, float height, float halfWidth, Color color, int joinSides) {
    ForEachEdge(region, [&](Vec2 from, Vec2 to) {
        const Vec2 along = glm::normalize(to - from) * halfWidth;
        const Vec2 left{-along.y, along.x};
        mesh.Quad(At(from + left, height), At(to + left, height), At(to - left, height), At(from - left, height),
                  color);
        // Each corner begins exactly one edge, so a disc at `from` alone covers every joint.
        mesh.Disc(At(from, height), halfWidth, color, joinSides);
    });
}

// Both cones share one slope, so the snow continues the rock without a kink. For a height of 5 the
// radius is 3.1; the rock narrows to 1.24 at height 3, and the snow closes over the remaining 2.
void AddPeak(MeshBuilder& mesh, float height) {
    constexpr float SnowLine = 0.6f;
    constexpr int Sides = 5;
    const float radius = height * 0.62f;
    const float snowRadius = radius * (1 - SnowLine);
    mesh.Cone({}, radius, height * SnowLine, Color::Hex(0x8E97B8), Sides, snowRadius);
    mesh.Cone(AxisY * height * SnowLine, snowRadius, height * (1 - SnowLine), Paint::White, Sides);
}

void AddScenery(MeshBuilder& mesh, Land kind, RandomStream& dice) {
    // Mountains that lose this roll fall through to the table, where their row holds only pines.
    // The rows follow the order of Land.
    if (kind == Land::Mountains && dice.Chance(0.6f)) return AddPeak(mesh, dice.Range(3.4f, 5.2f));
    constexpr std::array<std::array<Prop, 3>, 5> ByLand{{{Prop::Tree, Prop::Tree, Prop::BlossomTree},
                                                         {Prop::Pine, Prop::Pine, Prop::Tree},
                                                         {Prop::Pine, Prop::Pine, Prop::Pine},
                                                         {Prop::Cactus, Prop::Cactus, Prop::DesertRock},
                                                         {Prop::Palm, Prop::Palm, Prop::Tree}}};
    const Prop prop = dice.Pick(ByLand[static_cast<int>(kind)]);
    mesh.Add(*Models::PropMesh(prop, dice.Range(0, Models::PropVariants)), {.Scale = Vec3(PropScale)});
}

void Scatter(MeshBuilder& mesh, const Region& region, RandomStream& dice) {
    constexpr float BorderMargin = 1.7f;
    const float density = region.Kind == Land::Fields || region.Kind == Land::Desert ? 0.45f : 0.7f;
    Bounds box;
    ForEachEdge(region, [&](Vec2 corner, Vec2) { box.Include(At(corner, 0)); });
    // Steps over the bounding box on a jittered grid. Neighbours 4.4 apart move by up to 1.3 each,
    // so at least 1.8 remains between them along the axis of the step.
    for (float x = box.Min.x; x < box.Max.x; x += PropSpacing) {
        for (float z = box.Min.z; z < box.Max.z; z += PropSpacing) {
            const Vec2 spot{x + dice.Range(-1.3f, 1.3f), z + dice.Range(-1.3f, 1.3f)};
            // Moving the tested point 1.5 north moves the cleared area 1.5 south: it runs from 10
            // south of the label to 7 north of it. Props lean north, so those south of a label
            // reach towards it.
            if (region.Label &&
                Rect{*region.Label - LabelRoom, *region.Label + LabelRoom}.Contains(spot + Vec2{0, 1.5f}))
                continue;
            // The roll comes first because it is cheap, while AllAround may walk every edge of the
            // region four times.
            if (!dice.Chance(density) || !AllAround(spot, BorderMargin, [&](Vec2 p) { return Contains(region, p); }))
                continue;
            mesh.Within({At(spot, SlabHeight + PropLift), AxisX * PropLean},
                        [&] { AddScenery(mesh, region.Kind, dice); });
        }
    }
}

void AddWave(MeshBuilder& sea) {
    for (float x : {-2.0f, 0.0f, 2.0f})
        sea.Polygon({{x - 1.3f, 0}, {x, 1}, {x + 1.3f, 0}, {x, 0.4f}}, 0, Paint::Water.Lighter(0.55f));
}

}  // namespace

// Unrolls a cone that touches the globe at the latitude of Middle. `toApex` is the distance in
// degrees from that parallel to where the meridians meet, about 73.3 for 38 degrees. Middle itself
// lands on (0, 0); one degree north of it gives (0, 6), and one degree east lies only about 4.7 to
// the right.
Vec2 Project(Vec2 degrees) {
    const float narrowing = std::sin(glm::radians(Middle.y));
    const float toApex = glm::degrees(1 / std::tan(glm::radians(Middle.y)));
    const float radius = toApex - (degrees.y - Middle.y);
    const float angle = glm::radians(degrees.x - Middle.x) * narrowing;
    return Vec2{radius * std::sin(angle), toApex - radius * std::cos(angle)} * UnitsPerDegree;
}

Outline Project(const std::vector<Vec2>& degrees) {
    Outline outline;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        const Vec2 next = degrees[(i + 1) % degrees.size()];
        // Cuts by longitude alone: an edge over 5 degrees gives 3 pieces and so 2 extra points,
        // while one along a meridian gives 0 and adds just its start. The points are interpolated
        // in degrees and then projected, since a straight line between projected ends would miss
        // the curve.
        const float pieces = std::ceil(std::abs(next.x - degrees[i].x) / LongestEdge);
        outline.push_back(Project(degrees[i]));
        for (float piece = 1; piece < pieces; ++piece)
            outline.push_back(Project(Lerp(degrees[i], next, piece / pieces)));
    }
    return outline;
}

MeshRef Slab(const Region& region, Vec2 origin) {
    MeshBuilder mesh;
    // Shifts the shape by -origin, so the slab has to be drawn at `origin` to line up with Details
    // and Sea.
    mesh.Within({At(-origin, 0)}, [&] {
        for (const Outline& outline : region.Outlines)
            mesh.Prism(outline, 0, SlabHeight, Colors::White, Colors::White.Darker(0.2f));
    });
    return mesh.Build();
}

Color LandColor(Land kind) {
    // In the order of Land. A new kind needs an entry here and a row in AddScenery.
    constexpr std::array ByLand{Color::Hex(0xCFE0A6), Color::Hex(0xA9D6B8), Color::Hex(0xC5C8E6), Color::Hex(0xF0CDA2),
                                Color::Hex(0xF5C6C0)};
    return ByLand[static_cast<int>(kind)];
}

MeshRef Details(const std::vector<Region>& regions) {
    MeshBuilder mesh;
    RandomStream dice;
    for (const Region& region : regions) {
        // Lies 0.1 above the slabs, as a border level with their tops would compete with them for
        // the same depth.
        Stroke(mesh, region, SlabHeight + 0.1f, 0.3f, Colors::White, 4);
        Scatter(mesh, region, dice);
    }
    return mesh.Build();
}

MeshRef Sea(const std::vector<Region>& regions) {
    constexpr float Beyond = 1500;
    constexpr Vec2 WavyWater{230, 320};
    constexpr int Waves = 900;

    MeshBuilder sea;
    // Layers are stacked by height: open water at -0.8, waves at -0.6, outer shallows at -0.4 and
    // inner ones at -0.2, all below the slabs' base at 0. Where two coasts are close, the paler
    // band of one covers the darker band of the other.
    sea.Disc(AxisY * -0.8f, Beyond, Paint::Water, 4);
    for (const Region& region : regions) {
        Stroke(sea, region, -0.4f, 5, Paint::Water.Lighter(0.18f), 10);
        Stroke(sea, region, -0.2f, 2.2f, Paint::Water.Lighter(0.45f), 8);
    }
    RandomStream dice;
    for (int i = 0; i < Waves; ++i) {  // The shallows and the land cover those that are not out at sea.
        const Vec2 spot = WavyWater * Vec2{dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)};
        sea.Within({At(spot, -0.6f)}, [&] { AddWave(sea); });
    }
    return sea.Build();
}

}  // namespace tolltown::Atlas

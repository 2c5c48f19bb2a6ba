/*
 * Builds the shared meshes of road furniture: gates, lamps, cones, barriers, tunnel portals and
 * the coin. Curved pieces come from two steps, Arch laying out a row of points and Span joining
 * two rows, which must have equal counts. Apart from the coin, each public function hands its
 * drawing lambda to Cached, which runs it on first use, so the key must hold every argument that
 * the drawing depends on. Coin assembles its own mesh and keeps it in a static; the toll gate puts
 * that coin on its crown.
 */
#include "art/models/road_furniture.h"

#include "art/models/toy_builder.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

constexpr float Headroom = 3.4f;

/// Widths that differ by less than a tenth share a mesh.
int KeyOf(float width) {
    // Rounds to the nearest tenth: 4.4 and 4.42 both give 44. The mesh has the exact width of
    // whichever call came first under that key.
    return ToInt(std::round(width * 10));
}

/// Points of a half ellipse across the road, from its left foot to its right.
std::vector<Vec3> Arch(Vec2 radii, Vec3 center, int segments) {
    // The minus before the cosine makes the row start at -x. Span relies on this order to turn its
    // quads the right way.
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Pi * float(i) / float(segments);
        points.push_back(center + Vec3{-std::cos(angle) * radii.x, std::sin(angle) * radii.y, 0});
    }
    return points;
}

/// The strip between two arches, which looks up when `far` lies beyond `near` along +z.
void Span(ToyBuilder& toy, const std::vector<Vec3>& near, const std::vector<Vec3>& far, Color even, Color odd) {
    // Writing the test as i + 1 keeps an empty row from wrapping the unsigned size. Swapping near
    // and far turns the strip to look the other way.
    for (std::size_t i = 0; i + 1 < near.size(); ++i) {
        toy.Quad(near[i], far[i], far[i + 1], near[i + 1], i % 2 ? odd : even);
    }
}

void DrawTollGate(ToyBuilder& toy, float width, Color color, Color stripe) {
    // For a width of 4.4, leg is 2.65, so the inner arch has a half width of 2.35 and the outer
    // one 3.05.
    constexpr float Depth = 0.8f;  // To each side of the middle.
    constexpr float Spring = TollGateSpring;
    const float leg = width / 2 + 0.45f;
    const float rise = 1.1f + width * 0.06f;
    // Both counts are odd, so the first and last segments at the two feet get the same colour.
    const int segments = width > 5 ? 9 : 7;
    auto inner = [&](float z) { return Arch({leg - 0.3f, rise - 0.45f}, {0, Spring, z}, segments); };
    auto outer = [&](float z) { return Arch({leg + 0.4f, rise}, {0, Spring, z}, segments); };
    Span(toy, outer(-Depth), outer(Depth), color, stripe);
    Span(toy, inner(-Depth), outer(-Depth), color, stripe);
    Span(toy, outer(Depth), inner(Depth), color, stripe);

    toy.BothSides([&] {
        // The leg is 0.7 thick around leg + 0.05, so it runs from leg - 0.3 to leg + 0.4 and meets
        // both arches exactly. Change these numbers together.
        const Vec3 foot{leg + 0.05f, 0, 0};
        toy.Block(foot, {0.7f, Spring, 2 * Depth}, White);
        toy.Detail(foot, {TollGateLegThickness, 0.7f, 2 * Depth + 0.3f}, color);
        // Zero columns along x leave the walls facing z bare; only those facing along x get a
        // pane.
        if (toy.Fine()) toy.Windows(foot + AxisY * 1.1f, {0.7f, 1.5f, 2 * Depth}, 1, {0, 1});
    });
    // The coin lies flat. Half its thickness is 0.12 * 0.95 = 0.114, so raising its middle by 0.12
    // keeps it just clear of the crown.
    toy.Within({{0, Spring + rise + 0.12f, 0}, {90, 0, 0}, Vec3(0.95f)}, [&] { toy.Put(Coin(), {}); });
}

void DrawCoinFace(ToyBuilder& toy, float y, int sides) {
    const Color stamp = Color::Hex(0xE08A00);
    toy.Disc({0, y, 0}, 1, Yellow, sides, 0.8f).Disc({0, y, 0}, 0.8f, Gold, sides);
    if (!toy.Fine()) return;
    // A dollar sign, from its strokes.
    y += ToyBuilder::Skin;
    for (float z : {-0.36f, 0.0f, 0.36f}) toy.Tile({0, y, z}, {0.62f, 0.17f}, stamp);
    toy.Tile({-0.24f, y, 0.18f}, {0.17f, 0.4f}, stamp);
    toy.Tile({0.24f, y, -0.18f}, {0.17f, 0.4f}, stamp);
    toy.Tile({0, y, 0}, {0.12f, 1.24f}, stamp);
}

}  // namespace

MeshRef TollGate(float width, GateLook look) {
    return Cached(std::pair(KeyOf(width), look), [&](ToyBuilder& toy) {
        switch (look) {
            case GateLook::Ordinary: return DrawTollGate(toy, width, Red, White);
            case GateLook::Second: return DrawTollGate(toy, width, Blue, White);
            case GateLook::Extra: return DrawTollGate(toy, width, Purple, Yellow);
        }
    });
}

MeshRef TrafficLightPole() {
    return Cached([](ToyBuilder& toy) {
        toy.Detail({}, {0.6f, 0.3f, 0.6f}, Silver);
        toy.Block({}, {0.26f, 3, 0.26f}, Slate);
        // The tilt matches SignalLampPlaces, which rise 0.6 for each 1 along z, an angle of about
        // 31 degrees.
        toy.Within({.At = {0, 3.1f, 0.2f}, .Turn = {-31, 0, 0}}, [&] { toy.Box({}, {1.4f, 0.6f, 3.8f}, Charcoal); });
    });
}

MeshRef SignalLamp() {
    // The widest ring lies at -0.35 + 0.38 * 0.8, nearly 0, so a lamp is centred on the place
    // where it is put.
    return Cached([](ToyBuilder& toy) { toy.Blob({0, -0.35f, 0}, 0.56f, 0.8f, Colors::White, 8); });
}

MeshRef TunnelMouth(float width, Color mound) {
    return Cached(std::pair(KeyOf(width), ToRgba(mound)), [&](ToyBuilder& toy) {
        constexpr int Segments = 9;
        const Vec2 bore{width / 2 + 1, Headroom + 1.2f};
        auto arch = [&](Vec2 extra, float z) { return Arch(bore + extra, {0, 0, z}, Segments); };
        const Vec2 rim{1, 1};
        Span(toy, arch({}, 0), arch(rim, 0), Paving, Stone);
        Span(toy, arch(rim, 0), arch(rim, 1.4f), Paving, Stone);
        Span(toy, arch({}, 1.2f), arch({}, 0), Slate, Slate);
        // Radii of zero shrink this arch to a single point, so the strip becomes a fan that closes
        // the bore with a dark wall 1.2 behind the portal.
        Span(toy, arch(-bore, 1.2f), arch({}, 1.2f), Charcoal, Charcoal);

        const Color shaded = mound.Darker(0.05f);
        // The mound starts at z = 1.3, inside the rim that reaches 1.4, so no gap shows between
        // them.
        Span(toy, arch(rim * 0.5f, 1.3f), arch({3, 1.8f}, 3.5f), mound, shaded);
        Span(toy, arch({3, 1.8f}, 3.5f), arch({3.4f, 2}, 8), shaded, mound);
        Span(toy, arch({3.4f, 2}, 8), arch({1.5f, 0}, TunnelLength), mound, shaded);
        // The last arch has no height and lies on the ground, which closes the mound at its far
        // end.
        Span(toy, arch({1.5f, 0}, TunnelLength), arch({-1, -bore.y}, TunnelLength + 3), shaded, mound);
    });
}

MeshRef StreetLamp() {
    return Cached([](ToyBuilder& toy) {
        toy.Turned({}, {{0.17f, 0}, {0.1f, 4}}, Slate, 3);
        toy.Tile({0.5f, 4, 0}, {1, 0.16f}, Slate);
        toy.Block({1.2f, 3.85f, 0}, {0.75f, 0.2f, 0.45f}, Lamplight);
    });
}

MeshRef TrafficCone() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({}, {0.8f, 0.1f, 0.8f}, Orange.Darker(0.15f));
        toy.Turned({}, {{0.34f, 0.1f}, {0.06f, 1}}, Orange, 6);
        // The band is 0.02 to 0.03 wider than the cone at the same heights, so it shows outside
        // the orange.
        if (toy.Fine()) toy.Turned({}, {{0.27f, 0.42f}, {0.19f, 0.66f}}, White, 6);
    });
}

MeshRef Barrier(float width) {
    return Cached(KeyOf(width), [&](ToyBuilder& toy) {
        // A width of 3 gives 7 stripes of about 0.43 each.
        const int stripes = ToInt(width) * 2 + 1;
        const float stripe = width / float(stripes);
        const int middle = stripes / 2;  // of an odd number: the red stripes end both sides
        for (int i = 0; i < stripes; ++i) {
            toy.Block({stripe * float(i - middle), 0.65f, 0}, {stripe, 0.45f, 0.3f}, i % 2 ? White : Red);
        }
        toy.BothSides([&] {
            toy.Taper({width / 2 - 0.3f, 0, 0}, {0.2f, 0.8f}, {0.16f, 0.2f}, 0.65f, Slate);
            toy.Detail({width / 2 - 0.3f, 1.1f, 0}, Vec3(0.24f), Yellow);
        });
    });
}

MeshRef Coin() {
    // It spins and tumbles, so it keeps its underside.
    static const MeshRef coin = [] {
        constexpr float Thickness = 0.12f;
        constexpr int Sides = 12;
        // Model drops undersides, but the face looks up and survives. Adding it again, turned by
        // 180 degrees, makes the back; the loft closes the edge between them with the same number
        // of sides.
        const MeshRef face = ToyBuilder::Model([](ToyBuilder& toy) { DrawCoinFace(toy, Thickness, Sides); });
        auto assemble = [&](const Mesh& side, MeshRef simplified) {
            MeshBuilder builder;
            builder.Within({.Turn = {-90, 0, 0}}, [&] {
                builder.Add(side).Add(side, {.Turn = {0, 0, 180}});
                builder.Loft(MeshBuilder::Ring(-AxisY * Thickness, 1, Sides),
                             MeshBuilder::Ring(AxisY * Thickness, 1, Sides), Gold.Darker(0.1f));
            });
            return builder.Build(std::move(simplified));
        };
        // The simplified coin is built first, because the full one takes it as its simplified
        // form.
        return assemble(*face, assemble(*face->Simplified, nullptr));
    }();
    return coin;
}

}  // namespace tolltown::Models

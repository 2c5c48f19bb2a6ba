/*
 * Builds the parts of a large round printer: the bed with its floor and stores, the gantry above
 * it, the heads in four sizes, and the car that serves as its pattern. Parts are modelled about
 * the upright axis with the bed's surface near y 0, and Around repeats them in a circle.
 * PrinterSlotPlace uses the gantry's own ring constants, so heads put there meet the sockets. Bed,
 * gantry and heads are built on first use and then kept.
 */
#include "art/models/printer_machine.h"

#include "art/models/toy_builder.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

constexpr float BedRadius = 23;
constexpr float FloorLevel = -3.5f;
constexpr float RingRadius = 16;
constexpr float RingLevel = 34;
constexpr Color Plate = Color::Hex(0x6283B4);
// DrawHead works in sizes before this scale, while PrinterHeadHeight gives them after it.
constexpr float HeadScale = 1.15f;
constexpr int RoundSides = 48;
// DrawStores reads the first five directly, so the list must not get shorter than that. The gantry
// wraps round it instead.
constexpr std::array SpoolColors{Coral, Yellow, Teal, Purple, Lime, Sky};

/// Adds `parts` so many times around the upright axis.
void Around(MeshBuilder& builder, int copies, const std::function<void(int)>& parts) {
    for (int i = 0; i < copies; ++i) {
        builder.Within({.Turn = {0, 360 * float(i) / float(copies), 0}}, [&] { parts(i); });
    }
}

void DrawFloor(ToyBuilder& toy) {
    constexpr int Reach = 11;
    constexpr float TileSize = 14;
    constexpr Color Tiles = Color::Hex(0x5C7FC4);
    for (int x = -Reach; x <= Reach; ++x) {
        for (int z = -Reach; z <= Reach; ++z) {
            // Tiles darken with distance from the centre, up to 0.45 at 11 tiles out, and the
            // clamp holds the corners there. The tile at 3, 4 is 5 away and gets about 0.2.
            const float dusk = 0.45f * Clamp01(glm::length(Vec2(x, z)) / Reach);
            // For negative sums the remainder is -1, which still counts as true, so the chequers
            // carry on across the centre.
            toy.Tile({float(x) * TileSize, FloorLevel, float(z) * TileSize}, Vec2(TileSize),
                     Tiles.Darker(dusk + ((x + z) % 2 ? 0.07f : 0)));
        }
    }
    toy.Disc({0, FloorLevel + 0.1f, 0}, BedRadius + 6.5f, Charcoal, RoundSides, BedRadius + 4);
    Around(toy, 24, [&](int) { toy.Tile({0, FloorLevel + 0.2f, BedRadius + 5.2f}, {3.6f, 2.2f}, Gold); });
}

/// Stacks of tyres and drums of filament, clear of the bed.
void DrawStores(ToyBuilder& toy) {
    Around(toy, 10, [&](int i) {
        const Vec3 spot{0, FloorLevel, 46};
        if (i % 2) {
            // Each tyre is 1.8 high on a step of 1.9. The top one ends at 5.6, just under the disc
            // that covers it.
            for (float level : {0.0f, 1.9f, 3.8f}) {
                toy.Turned(spot + AxisY * level, {{2.8f, 0}, {3.4f, 0.5f}, {3.4f, 1.3f}, {2.8f, 1.8f}}, Charcoal, 12);
            }
            toy.Disc(spot + AxisY * 5.7f, 1.6f, Silver, 12);
        } else {
            toy.Cylinder(spot, 2.3f, 5, SpoolColors[i / 2], 12).Cylinder(spot + AxisY * 5.0f, 2.5f, 0.5f, White, 12);
            toy.BevelBox(spot + Vec3(5.2f, 1.8f, 1), Vec3(3.6f), 0.4f, Wood);
        }
    });
}

void DrawHead(ToyBuilder& toy, int size) {
    constexpr int Sides = 10;
    // Dividing the scale out again makes the finished head exactly as high as PrinterHeadHeight
    // says. The tip of the nozzle is at y 0.
    const float top = PrinterHeadHeight(size) / HeadScale;
    const float radius = 0.75f + 0.1f * float(size);
    const Color body = PrinterHeadColor(size);
    toy.Turned({}, {{0.08f, 0}, {0.2f, 0.4f}, {0.48f, 0.9f}}, Gold, Sides);
    toy.Turned({}, {{0.48f, 0.9f}, {radius * 0.8f, 1.1f}, {radius * 0.8f, 1.3f}}, Charcoal, Sides);
    toy.Turned({}, {{radius * 0.8f, 1.3f}, {radius, 1.5f}, {radius, top - 0.7f}, {0.5f, top - 0.3f}}, body, Sides);
    toy.Cylinder(AxisY * (top - 0.3f), 0.34f, 0.3f, Charcoal, Sides);
    for (int band = 0; band <= size; ++band) {
        // A size has one band more than its number. The highest, at size 3, ends at 2.94, below
        // the shoulder at 3.15, so a further band or a lower body needs checking against that.
        toy.Cylinder(AxisY * (1.7f + 0.36f * float(band)), radius + 0.05f, 0.16f, White, Sides);
    }
    if (size >= 2) Around(toy, size + 1, [&](int) { toy.Box({0, 2.2f, radius + 0.15f}, {0.16f, 1.3f, 0.5f}, Silver); });
}

/// Seen from all sides, so it keeps its undersides.
MeshRef Solid(const std::function<void(ToyBuilder&)>& draw) {
    ToyBuilder toy;
    draw(toy);
    return toy.Build();
}

}  // namespace

MeshRef PrinterPattern() {
    return VehicleMesh(Vehicle::Saloon, White);
}

MeshRef PrinterSilhouette() {
    // The pattern is shared and const, so the repainting needs its own copy. A new mesh is made on
    // each call.
    Mesh ghost = *PrinterPattern();
    for (Vertex& vertex : ghost.Vertices) vertex.Rgba = ToRgba(White);
    // The copied pointer would still lead to a simplified mesh in the car's own colours.
    ghost.Simplified = nullptr;
    return std::make_shared<const Mesh>(std::move(ghost));
}

MeshRef PrinterBed() {
    static const MeshRef bed = Solid([](ToyBuilder& toy) {
        DrawFloor(toy);
        DrawStores(toy);
        toy.Turned({}, {{BedRadius + 2, FloorLevel}, {BedRadius + 2, -1.6f}}, Navy, RoundSides);
        toy.Turned({}, {{BedRadius + 1.6f, -1.6f}, {BedRadius + 1.6f, -0.9f}, {BedRadius, -0.3f}}, White, RoundSides);
        toy.Disc({0, -0.2f, 0}, BedRadius - 1, Sky, RoundSides);
        // Disc lies over disc with 0.1 between them, and the smaller plate leaves a blue edge 0.6
        // wide. The marking rings come last, at y 0.
        toy.Disc({0, -0.1f, 0}, BedRadius - 1.6f, Plate, RoundSides);
        for (float radius : {7.0f, 14.0f}) toy.Disc({}, radius, Plate.Lighter(0.25f), RoundSides, radius - 0.25f);
        Around(toy, 16, [&](int) { toy.Box({0, -2.5f, BedRadius + 2}, {3, 0.7f, 0.4f}, Teal.Lighter(0.4f)); });
    });
    return bed;
}

MeshRef PrinterGantry() {
    static const MeshRef gantry = Solid([](ToyBuilder& toy) {
        const Vec3 hub = AxisY * (RingLevel + 5);
        toy.Turned(hub, {{1.5f, -2}, {4, 0}, {4, 2}, {2, 3.5f}}, White, 16);
        toy.Cylinder(hub, 1.6f, 50, Navy, 12).Cylinder(hub + AxisY * 0.6f, 4.15f, 0.8f, Orange, 16);
        Around(toy, 4, [&](int) { toy.Rod(hub, {0, RingLevel + 1, RingRadius}, 0.55f, Silver); });
        // Twice as many blocks as slots puts one over each socket and one between each pair.
        Around(toy, 2 * PrinterSlots, [&](int) { toy.Box({0, RingLevel + 1, RingRadius}, {4.5f, 1.3f, 2.2f}, White); });
        Around(toy, PrinterSlots, [&](int slot) {
            const Vec3 axle{0, RingLevel + 3.5f, RingRadius};
            toy.Cylinder({0, RingLevel - 0.4f, RingRadius}, 0.8f, 1, Navy, 8);
            toy.Rod(axle - AxisX, axle + AxisX, 1.5f, SpoolColors[slot % SpoolColors.size()], 10);
            toy.BothSides([&] { toy.Rod(axle + AxisX, axle + AxisX * 1.3f, 1.9f, Steel, 10); });
        });
    });
    return gantry;
}

Vec3 PrinterSlotPlace(int slot) {
    constexpr int Stride = 5;  // Heads are bought in slot order, and so spread around the ring.
    // Whole steps of the ring keep each head under a socket: slots 0, 1 and 2 go to sockets -2, 3
    // and 8, counted round the ring. PrinterSlots must not be a multiple of 5, or several slots
    // would share a place.
    return Euler(0, 360.0f * float(slot * Stride - 2) / PrinterSlots, 0) * Vec3(0, RingLevel, RingRadius);
}

MeshRef PrinterHeadMesh(int size) {
    static std::array<MeshRef, 4> heads;
    // at() throws std::out_of_range for a size outside 0 to 3, before anything is built, and so
    // the plain index below is within range.
    if (!heads.at(size))
        heads[size] =
            Solid([size](ToyBuilder& toy) { toy.Within({.Scale = Vec3(HeadScale)}, [&] { DrawHead(toy, size); }); });
    return heads[size];
}

float PrinterHeadHeight(int size) {
    // Size 0 is about 3.57 high and size 3 about 4.43. The size is not checked here, unlike in the
    // mesh and colour functions.
    return (3.1f + 0.25f * float(size)) * HeadScale;
}

Color PrinterHeadColor(int size) {
    return std::array{Green, Blue, Purple, Red}.at(size);
}

}  // namespace tolltown::Models

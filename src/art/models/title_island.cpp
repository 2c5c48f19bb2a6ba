/*
 * Draws the title picture as one cached model, in layers from the ground up: the island's body,
 * the ring road with its gate and traffic, the town inside the ring, then trees and floating
 * coins. Places on the ring are given as a bearing and a radius, which Around turns into a point;
 * the town uses plain coordinates turned as a group. The radii depend on one another, so widening
 * the road or moving its lane eats into the room for trees and houses.
 */
#include "art/models/title_island.h"

#include "art/models/road_furniture.h"
#include "art/models/toy_builder.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {
namespace {

constexpr float IslandRadius = 15;
// The middle of the road, which therefore runs from 8.4 to 12.8, and its paving from 8 to 13.2.
constexpr float LaneRadius = 10.6f;
constexpr float RoadWidth = 4.4f;
constexpr float RoadHeight = 0.12f;
constexpr float GateBearing = 42;
constexpr int RoundSides = 56;

/// A bearing counts in degrees from the front of the island, toward its right.
Vec3 Around(float bearing, float radius, float height = 0) {
    // Bearing 0 gives -z and bearing 90 gives +x; negative bearings go to the left.
    return Euler(0, -bearing, 0) * Vec3{0, height, -radius};
}

/// Traffic comes from the right toward the viewer.
void PutOnRoad(ToyBuilder& toy, const MeshRef& model, float bearing, float scale) {
    // Models face +z, so this yaw keeps them along the ring at any bearing, heading toward smaller
    // bearings. At 90 the yaw is -180 and a car faces -z.
    toy.Put(model, Around(bearing, LaneRadius, RoadHeight), -90 - bearing, scale);
}

void DrawGround(ToyBuilder& toy) {
    constexpr float Rim = IslandRadius;
    // Each layer begins a little below the top of the one before, here -2.3 against -2.2, so no
    // slit opens between them.
    toy.Turned({}, {{0, -7.5f}, {Rim - 4.5f, -6}, {Rim - 1.2f, -3.4f}, {Rim - 0.6f, -2.2f}}, Paint::Bark.Lighter(0.15f),
               18);
    toy.Turned({}, {{Rim - 0.6f, -2.3f}, {Rim - 0.3f, -0.9f}}, Paint::Wood, 18);
    toy.Turned({}, {{Rim - 0.5f, -1}, {Rim, -0.8f}, {Rim, -0.2f}, {Rim - 0.3f, 0}}, Paint::Leaves, RoundSides);
    toy.Disc({}, Rim - 0.3f, Color::Hex(0x8FD16A), RoundSides);
}

void DrawRoad(ToyBuilder& toy) {
    auto ring = [&](float width, float height, Color color) {
        toy.Disc({0, height, 0}, LaneRadius + width / 2, color, RoundSides, LaneRadius - width / 2);
    };
    ring(RoadWidth + 0.8f, RoadHeight / 2, Paint::Paving);
    ring(RoadWidth, RoadHeight, Color::Hex(0x4A5160));
    // This makes 24 dashes about 2.8 apart along the lane, each 1.3 long.
    for (int bearing = 0; bearing < 360; bearing += 15) {
        toy.Within({.Turn = {0, bearing, 0}}, [&] {
            toy.Tile({0, RoadHeight + 0.05f, LaneRadius}, {1.3f, 0.24f}, Paint::White);
        });
    }
    PutOnRoad(toy, TollGate(RoadWidth), GateBearing, 1.1f);
    const std::pair<Vehicle, float> traffic[] = {
        {Vehicle::Hatchback, 22},  {Vehicle::SchoolBus, 72}, {Vehicle::Supercar, -14},  {Vehicle::Taxi, -52},
        {Vehicle::BoxTruck, -104}, {Vehicle::Saloon, 122},   {Vehicle::OffRoader, -150}};
    for (auto [vehicle, bearing] : traffic) PutOnRoad(toy, VehicleMesh(vehicle), bearing, 1.2f);
}

void DrawTown(ToyBuilder& toy) {
    auto tower = [&](Vec3 base, Vec3 size, int floors, Color walls) {
        toy.Storeys(base, size, walls, Paint::Silver);
        toy.Windows(base, size, floors, {2, 2}, Paint::Lamplight);
    };
    auto house = [&](Vec3 base, Vec3 size, Color walls, Color roof) {
        toy.Block(base, size, walls);
        toy.Windows(base, size, 1, {2, 1});
        toy.GableRoof(base + AxisY * size.y, {size.x, 1.7f, size.z}, roof, walls);
    };
    // Before the turn, no corner or eave is more than about 7.4 from the middle, which keeps the
    // town clear of the paving at 8. The towers stand behind the houses, so they do not hide them
    // from the front.
    toy.Within({.Turn = {0, 32, 0}}, [&] {
        tower({-2.6f, 0, 2.6f}, {4.2f, 11.5f, 4.2f}, 5, Paint::Blue.Lighter(0.2f));
        tower({2.4f, 0, 3.4f}, {3.8f, 8, 3.8f}, 4, Paint::Coral);
        tower({-4.4f, 0, -2}, {3.4f, 5.6f, 3.4f}, 3, Paint::Gold);
        house({0.4f, 0, -3.8f}, {4, 2.6f, 3.2f}, Paint::Cream, Paint::Red);
        house({4.8f, 0, -1}, {3.2f, 2.4f, 3}, Paint::White, Paint::Teal);
    });
}

void DrawTree(ToyBuilder& toy, Vec3 base, float size) {
    toy.Cylinder(base, 0.2f * size, size, Paint::Bark, 6);
    // The crown starts at 0.7 of the size while the trunk reaches 1, so the trunk's top stays
    // hidden inside it.
    toy.Blob(base + AxisY * 0.7f * size, size, 2 * size, size > 1 ? Paint::Leaves : Paint::Green, 7);
}

}  // namespace

MeshRef TitleIsland() {
    return Cached([](ToyBuilder& toy) {
        DrawGround(toy);
        DrawRoad(toy);
        DrawTown(toy);
        for (float bearing : {-76.f, -88.f, -124.f, -138.f, 96.f, 108.f, 140.f, 170.f})
            DrawTree(toy, Around(bearing, 14), 1.2f);
        for (float bearing : {-38.f, -31.f, 2.f, 86.f}) DrawTree(toy, Around(bearing, 14), 0.6f);
        for (float bearing : {-52.f, -8.f, 96.f}) DrawTree(toy, Around(bearing, 7.2f), 0.95f);
        // A yaw of 0 turns the coin toward the front, not along the road.
        toy.Put(Coin(), Around(GateBearing, LaneRadius, 9), 0, 1.7f);
        toy.Put(Coin(), Around(GateBearing + 16, LaneRadius + 1, 11.4f), 25, 1.15f);
    });
}

}  // namespace tolltown::Models

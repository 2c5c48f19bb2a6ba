// Buses, trucks and working vehicles.
#include "art/models/road_furniture.h"
#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

// Where a body takes this width, its side panes are placed at half of it, 0.95, so that they lie
// on the flank.
constexpr float Breadth = 1.9f;
constexpr Wheels HeavyWheels{.Track = 2, .Radius = 0.45f, .Width = 0.34f};

/// A chassis from `tail` to `nose`, with a flat-fronted cab at its front.
Cabin DrawCab(ToyBuilder& toy, float tail, float nose, Color body, Color roof) {
    // Runs from the tail to 0.2 short of the nose, where the cab's hull hides its end. Its top,
    // 0.35 + 0.4 = 0.75, is the height at which BoxTruck and RoadBuilder start their loads.
    toy.Block({0, 0.35f, (tail + nose) / 2 - 0.1f}, {1.5f, 0.4f, nose - tail - 0.2f}, Slate);
    Hull{nose - 1.6f, nose, Breadth, 0.3f, 1.2f, 0.1f, 0.2f}.Draw(toy, body);
    // Stands on the hull's top at 1.2. With no rake at the back, only the windscreen leans, so a
    // tall body can come close behind.
    const Cabin cabin{nose - 1.45f, nose - 0.18f, 1.72f, 1.2f, 0.62f, 0, 0.28f, 1};
    cabin.Draw(toy, body, roof);
    // Callers use it to put lights on the roof without working out its height again.
    return cabin;
}

void Minibus(ToyBuilder& toy, Color body) {
    Hull{-2.05f, 2.05f, 1.82f, 0.28f, 1.15f, 0.14f, 0.25f}.Draw(toy, body);
    const Cabin cabin{-1.9f, 1.8f, 1.68f, 1.15f, 0.62f, 0.12f, 0.35f, 4};
    cabin.Draw(toy, White, White);
    toy.Block(cabin.RoofTop(), {0.9f, 0.12f, 1.9f}, body);
    Wheels{.Track = 1.9f, .Radius = 0.4f, .Hub = White}.Draw(toy, {-1.25f, 1.25f});
}

void SchoolBus(ToyBuilder& toy, Color body) {
    Hull{-2.65f, 2.65f, Breadth, 0.32f, 1.25f, 0.14f, 0.6f}.Draw(toy, body);
    const Cabin cabin{-2.52f, 1.7f, 1.78f, 1.25f, 0.7f, 0.04f, 0.22f, 5};
    cabin.Draw(toy, body, body);
    for (float z : {-1.1f, 0.0f, 1.1f}) toy.Detail(cabin.RoofTop() + AxisZ * z, {0.75f, 0.1f, 0.6f}, White);
    toy.BothSides([&] { toy.Pane({Breadth / 2, 0.98f, -0.25f}, {4.3f, 0.12f}, AxisX, Charcoal); });
    HeavyWheels.Draw(toy, {-1.5f, 1.75f});
}

void DoubleDecker(ToyBuilder& toy, Color body) {
    Hull{-2.9f, 2.9f, Breadth, 0.28f, 1.05f, 0.08f, 0.16f}.Draw(toy, body);
    Cabin{-2.76f, 2.76f, 1.82f, 1.05f, 0.55f, 0, 0.04f, 5}.Draw(toy, body, body);
    // The storeys are stacked by hand: the lower windows end at 1.05 + 0.55 = 1.6, this band at
    // 1.76 and the panel above it at 2.06, which is the upper cabin's floor. Change one height and
    // those above it must follow.
    toy.Block({0, 1.6f, 0}, {Breadth, 0.16f, 5.66f}, Gold);
    toy.Block({0, 1.76f, 0}, {Breadth, 0.3f, 5.66f}, body);
    const Cabin upper{-2.76f, 2.76f, 1.82f, 2.06f, 0.55f, 0.1f, 0.25f, 5};
    upper.Draw(toy, body, body);
    toy.Block(upper.RoofTop(), {1.05f, 0.08f, 4.3f}, White);
    // The block beneath is 0.08 high, so 0.11 keeps the panes 0.03 clear of it.
    for (float z : {-1.2f, 0.0f, 1.2f}) toy.Tile(upper.RoofTop() + Vec3{0, 0.11f, z}, {0.65f, 0.7f}, Glass);
    HeavyWheels.Draw(toy, {-1.7f, 1.8f});
}

void Pickup(ToyBuilder& toy, Color body) {
    Hull{.Tail = -2.05f, .Nose = 2.05f, .Width = 1.8f, .Floor = 0.35f, .Top = 1.05f}.Draw(toy, body);
    Cabin{-0.25f, 1.15f, 1.6f, 1.05f, 0.6f, 0.08f, 0.4f, 1}.Draw(toy, body, body);
    // The load bed is only painted on: a dark tile 0.03 above the hull's closed top at 1.05, on
    // which the cargo stands.
    toy.Tile({0, 1.08f, -1.1f}, {1.35f, 1.5f}, Slate);
    toy.Block({-0.25f, 1.05f, -0.8f}, {0.7f, 0.5f, 0.7f}, Wood);
    toy.Detail({0.25f, 1.05f, -1.5f}, {0.6f, 0.36f, 0.55f}, Cream);
    Wheels{.Track = 1.92f, .Radius = 0.44f}.Draw(toy, {-1.25f, 1.3f});
}

void BoxTruck(ToyBuilder& toy, Color body) {
    DrawCab(toy, -2.4f, 2.4f, body, body);
    // Reaches from the tail at -2.4 to 0.8, exactly where the cab's hull begins (2.4 - 1.6).
    toy.Block({0, 0.75f, -0.8f}, {1.94f, 1.6f, 3.2f}, White);
    toy.Tile({0, 2.38f, -0.8f}, {0.6f, 3.2f}, body);
    toy.BothSides([&] { toy.Pane({0.97f, 1.45f, -0.8f}, {3.2f, 0.5f}, AxisX, body); });
    HeavyWheels.Draw(toy, {-1.45f, 1.55f});
}

void Tanker(ToyBuilder& toy, Color body) {
    const Vec2 axis{0, 1.5f};
    DrawCab(toy, -2.75f, 2.75f, body, body);
    // Starting at radius 0 closes the rear end. The front ring stops at 1.1, just short of the
    // cab's hull at 2.75 - 1.6 = 1.15.
    DrawBarrel(toy, axis, {{0, -2.8f}, {0.6f, -2.76f}, {0.95f, -2.45f}, {0.95f, 0.8f}, {0.6f, 1.1f}}, Silver);
    // The band rises from the tank's own radius, 0.95, to 1, so it stands 0.05 proud.
    DrawBarrel(toy, axis, {{0.95f, -1.3f}, {1, -1.28f}, {1, -0.35f}}, body);
    for (float z : {-1.9f, 0.25f}) {
        // The base is sunk below the tank's crown at 1.5 + 0.95 = 2.45, so that no gap shows where
        // the skin curves away.
        if (toy.Fine()) toy.Cylinder({0, 2.3f, z}, 0.28f, 0.2f, Orange, 6);
    }
    HeavyWheels.Draw(toy, {-2.0f, -1.0f, 1.9f});
}

void BigRig(ToyBuilder& toy, Color body) {
    Hull{0.6f, 3, 1.8f, 0.3f, 1.25f, 0.1f, 0.4f}.Draw(toy, body);
    const Cabin cabin{0.75f, 2.1f, 1.68f, 1.25f, 0.62f, 0, 0.25f, 1};
    cabin.Draw(toy, body, body);
    // Moving the top back by 0.4 keeps the rear upright, as both ends lie 0.5 behind the middle
    // (0.4 + 0.1), and leaves the slope to the front.
    toy.Taper(cabin.RoofTop(), {1.36f, 1}, {1.2f, 0.2f}, 0.5f, Gold, {0, -0.4f});
    // Reaches forward to 0.7, past the hull's rear at 0.6, and so ties the tractor to its trailer.
    toy.Block({0, 0.35f, -1.1f}, {1.5f, 0.5f, 3.6f}, Slate);
    toy.Block({0, 0.85f, -1.27f}, {1.94f, 1.75f, 3.45f}, body);
    for (float z : {-2.5f, -1.27f, -0.04f}) toy.Detail({0, 0.85f, z}, {2, 1.79f, 0.36f}, Gold);
    // The stacks fill the gap between the trailer's front at 0.455 and the cabin's back at 0.75.
    toy.BothSides([&] { toy.Detail({0.9f, 0.9f, 0.62f}, {0.16f, 1.9f, 0.16f}, Silver); });
    Wheels{.Track = 2, .Radius = 0.45f, .Width = 0.34f, .Hub = Gold}.Draw(toy, {-2.3f, -1.3f, 2.15f});
}

void FireEngine(ToyBuilder& toy, Color body) {
    const Cabin cabin = DrawCab(toy, -2.5f, 2.5f, body, White);
    toy.Block({0, 0.6f, -0.8f}, {Breadth, 1.2f, 3.35f}, body);
    toy.Block(cabin.RoofTop() + AxisZ * 0.15f, {1.2f, 0.18f, 0.3f}, Sky);
    toy.BothSides([&] {
        // The rails end at 1.05, where the cabin's back stands (2.5 - 1.45).
        toy.Block({0.36f, 1.8f, -0.7f}, {0.14f, 0.3f, 3.5f}, White);
        for (float z : {-1.8f, -0.8f, 0.2f}) toy.Pane({Breadth / 2, 1.3f, z}, {0.8f, 0.65f}, AxisX, Silver);
    });
    // Six rungs from 0.75 back to 0.75 - 0.58 * 5 = -2.15, all within the rails' length.
    for (int rung = 0; rung < 6; ++rung) toy.Tile({0, 2.05f, 0.75f - 0.58f * float(rung)}, {0.6f, 0.16f}, White);
    HeavyWheels.Draw(toy, {-1.5f, 1.65f});
}

void MoneyTruck(ToyBuilder& toy, Color body) {
    // The middle of the lid's upper face: the body ends at 0.65 + 1.3 = 1.95 and the lid adds 0.2.
    // The body, coins and side panes take their place along the truck from it, so they move
    // together.
    const Vec3 lid{0, 2.15f, -0.8f};
    DrawCab(toy, -2.45f, 2.45f, body, Gold);
    toy.Block({0, 0.65f, lid.z}, {1.9f, 1.3f, 3.2f}, body);
    toy.Block(lid - AxisY * 0.2f, {2, 0.2f, 3.3f}, Gold, body.Darker(0.2f));
    for (const Placement& coin : {Placement{lid + Vec3{0, 0.14f, -0.7f}, {90, 0, 0}, Vec3(0.8f)},
                                  Placement{lid + Vec3{0, 0.38f, 0.55f}, {68, 0, 0}, Vec3(0.92f)}}) {
        toy.Within(coin, [&] { toy.Put(Coin(), {}); });
    }
    toy.BothSides([&] { toy.Pane({0.95f, 1.35f, lid.z}, {2.4f, 0.4f}, AxisX, Gold); });
    Wheels{.Track = 2, .Radius = 0.47f, .Width = 0.34f, .Hub = Gold}.Draw(toy, {-1.45f, 1.6f});
}

void RoadBuilder(ToyBuilder& toy, Color body) {
    const Cabin cabin = DrawCab(toy, -1.6f, 2.4f, body, body);
    toy.Cylinder(cabin.RoofTop(), 0.22f, 0.26f, Orange, 6);
    toy.Taper({0, 0.75f, -0.4f}, {1.5f, 1.9f}, {1.96f, 2.3f}, 1, Orange);
    toy.Taper({0, 1.75f, -0.4f}, {1.7f, 2.05f}, {0.5f, 0.8f}, 0.42f, Slate);
    // A ten-sided roller is between 0.55 and 0.58 from axis to surface, so an axis at 0.56 rests
    // it on the ground. It lies behind the chassis, which ends at -1.6, and the arms below bridge
    // the gap.
    toy.Rod({-0.9f, 0.56f, -2.1f}, {0.9f, 0.56f, -2.1f}, 0.58f, Steel, 10);
    toy.BothSides([&] { toy.Block({0.94f, 0.5f, -1.75f}, {0.12f, 0.26f, 1.1f}, body); });
    HeavyWheels.Draw(toy, {-0.65f, 1.55f});
}

// Ties each model to its usual body colour and drawing function. A new vehicle needs a row here as
// well as a function, or HeavyDesigns will not offer it.
constexpr VehicleDesign Designs[] = {
    {Vehicle::Minibus, Teal, Minibus},
    {Vehicle::SchoolBus, Color::Hex(0xFFB020), SchoolBus},
    {Vehicle::DoubleDecker, Red, DoubleDecker},
    {Vehicle::Pickup, Orange, Pickup},
    {Vehicle::BoxTruck, Sky, BoxTruck},
    {Vehicle::Tanker, Lime, Tanker},
    {Vehicle::BigRig, Color::Hex(0xD6409F), BigRig},
    {Vehicle::FireEngine, Red, FireEngine},
    {Vehicle::MoneyTruck, Green, MoneyTruck},
    {Vehicle::RoadBuilder, Yellow, RoadBuilder},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const VehicleDesign> HeavyDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

// Everything of a car's size: the five levels, the special cars and the printed ones.
#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

// Lifts a marking by half a Skin, so that it does not share a plane with the roof beneath it.
constexpr Vec3 OnTop = AxisY * (ToyBuilder::Skin / 2);

void Hatchback(ToyBuilder& toy, Color body) {
    Hull{.Tail = -1.55f, .Nose = 1.6f, .Top = 0.92f, .NoseDrop = 0.16f}.Draw(toy, body);
    // The cabin's floor equals the hull's top, so it sits on the body without a gap. Change both
    // together.
    Cabin{.Back = -1.36f, .Front = 0.8f, .Floor = 0.92f, .Height = 0.58f}.Draw(toy, body, body.Lighter(0.12f));
    Wheels{}.Draw(toy, {-0.95f, 0.95f});
}

// The shared body of the saloon, the police car and the taxi; the roof has its own colour, so a
// caller can keep it apart from the paint.
void DrawSaloon(ToyBuilder& toy, Color body, Color roof) {
    Hull{.Tail = -1.8f, .Nose = 1.8f}.Draw(toy, body);
    Cabin{.Back = -1.15f, .Front = 0.85f, .BackRake = 0.4f}.Draw(toy, roof, roof);
    Wheels{}.Draw(toy, {-1.1f, 1.1f});
}

void Saloon(ToyBuilder& toy, Color body) {
    DrawSaloon(toy, body, White);
    // The bars are centred on the hull's ends, so half of their 0.16 stands out.
    for (float z : {-1.8f, 1.8f}) toy.Detail({0, 0.24f, z}, {1.55f, 0.14f, 0.16f}, Silver);
}

void OffRoader(ToyBuilder& toy, Color body) {
    Hull{.Tail = -1.65f, .Nose = 1.8f, .Width = 1.76f, .Floor = 0.42f, .Top = 1.15f, .NoseDrop = 0.06f}.Draw(toy, body);
    // The values follow the declared order of the fields; 1.15 is again the top of the hull. The
    // cabin is kept in a variable because the box above is placed from its roof.
    const Cabin cabin{-1.5f, 0.8f, 1.56f, 1.15f, 0.6f, 0.08f, 0.35f, 3};
    cabin.Draw(toy, body, body);
    Wheels{.Track = 1.94f, .Radius = 0.49f, .Width = 0.38f}.Draw(toy, {-1.0f, 1.1f});
    toy.Block(cabin.RoofTop() - AxisZ * 0.15f, {0.85f, 0.26f, 1.1f}, Cream);
    if (!toy.Fine()) return;
    toy.Rod({0, 0.95f, -1.6f}, {0, 0.95f, -1.9f}, 0.4f, Charcoal, 8);
    toy.Block({0, 0.4f, 1.82f}, {1.5f, 0.2f, 0.16f}, Silver);
}

void MuscleCar(ToyBuilder& toy, Color body) {
    const Hull hull{.Tail = -1.85f, .Nose = 1.9f, .Width = 1.78f, .Top = 0.85f};
    const Cabin cabin{-1.3f, 0.5f, 1.52f, 0.85f, 0.44f, 0.55f, 0.4f, 1};
    hull.Draw(toy, body);
    cabin.Draw(toy, body, body);
    Wheels{.Track = 1.9f, .Radius = 0.41f}.Draw(toy, {-1.15f, 1.15f});
    toy.BothSides([&] {
        // The stripe on the hull and the tile on the roof use the same offset and width, so they
        // line up. Each covers x from 0.08 to 0.34, which leaves a gap of 0.16 between the
        // mirrored pair.
        hull.Stripe(toy, 0.21f, 0.26f, White);
        toy.Tile(cabin.RoofTop() + OnTop + AxisX * 0.21f, {0.26f, cabin.RoofSize().y - 0.1f}, White);
    });
    DrawWing(toy, {0, 0.8f, -1.68f}, 1.66f, 0.16f, Charcoal);
}

void Supercar(ToyBuilder& toy, Color body) {
    const Hull hull{-1.85f, 1.95f, 1.84f, 0.16f, 0.8f, 0.34f, 1.15f};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.44f, Gold);
    Cabin{-1.05f, 0.85f, 1.42f, 0.8f, 0.36f, 0.5f, 0.7f, 1}.Draw(toy, body, Gold);
    Wheels{.Track = 1.96f, .Hub = Gold}.Draw(toy, {-1.15f, 1.0f});
    // The block reaches x = 0.96 while the hull ends at 0.92, so 0.04 of it shows at the side.
    toy.BothSides([&] { toy.Detail({0.82f, 0.3f, -0.35f}, {0.28f, 0.36f, 0.7f}, Charcoal); });
    DrawWing(toy, {0, 0.78f, -1.66f}, 1.98f, 0.4f, Gold);
}

void PoliceCar(ToyBuilder& toy, Color body) {
    DrawSaloon(toy, body, White);
    // The two blocks are 0.6 wide and centred 0.3 to each side, so they meet in the middle as one
    // bar.
    toy.Block({-0.3f, 1.55f, -0.15f}, {0.6f, 0.2f, 0.4f}, Red);
    toy.Block({0.3f, 1.55f, -0.15f}, {0.6f, 0.2f, 0.4f}, Sky);
    // One block passes through the whole car and shows on both flanks, so it needs no mirroring.
    toy.Detail({0, 0.3f, 0}, {1.74f, 0.61f, 1.4f}, White);
    toy.Detail({0, 0.25f, 1.84f}, {0.8f, 0.5f, 0.12f}, Silver);
    toy.Disc({0, 0.92f, 1.1f}, 0.22f, Gold, 5);
}

void MonsterTruck(ToyBuilder& toy, Color body) {
    const Hull hull{.Tail = -1.7f, .Nose = 1.75f, .Width = 1.6f, .Floor = 1.2f, .Top = 1.8f};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.6f, Purple);
    const Cabin cabin{-0.6f, 0.8f, 1.4f, 1.8f, 0.5f, 0.1f, 0.4f, 1};
    cabin.Draw(toy, body, Purple);
    // Fills the space under the raised body: from 0.5 it rises 0.7, exactly to the hull's floor at
    // 1.2.
    toy.Block({0, 0.5f, 0}, {0.9f, 0.7f, 2.7f}, Slate);
    // Lies one Skin above the hull's top of 1.8 and ends at z = -0.7, just behind the cabin's back
    // at -0.6.
    toy.Tile({0, 1.83f, -1.1f}, {1.15f, 0.8f}, Charcoal);
    toy.Detail(cabin.RoofTop() + AxisZ * 0.25f, {1.0f, 0.16f, 0.18f}, Lamplight);
    Wheels{.Track = 2, .Radius = 0.76f, .Width = 0.56f, .Hub = Purple}.Draw(toy, {-1.15f, 1.15f});
}

void RacingCar(ToyBuilder& toy, Color body) {
    const Hull hull{-1.6f, 1.85f, 0.72f, 0.18f, 0.72f, 0.34f, 1.3f, false};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.2f, Red);
    toy.Taper({0, 0.18f, -0.2f}, {1.6f, 1.4f}, {1.3f, 1.1f}, 0.38f, body);
    toy.Taper({0, 0.7f, -0.85f}, {0.46f, 1.1f}, {0.2f, 0.3f}, 0.44f, body, {0, 0.35f});
    toy.Block({0, 0.16f, 1.72f}, {1.8f, 0.1f, 0.42f}, Red);
    // The helmet starts 0.04 below the hull's top, so it looks sunk into the body.
    toy.Blob({0, 0.68f, 0.02f}, 0.25f, 0.42f, White);
    Wheels{.Track = 1.96f, .Radius = 0.43f, .Width = 0.46f, .Hub = body}.Draw(toy, {-1.25f, 1.0f});
    DrawWing(toy, {0, 0.66f, -1.66f}, 1.5f, 0.46f, Red);
}

void Bubble(ToyBuilder& toy, Color body) {
    Hull{-1.55f, 1.6f, 1.5f, 0.25f, 0.9f, 0.3f, 0.75f}.Draw(toy, body);
    // Turned does not reduce its sides by itself, so the simplified form asks for fewer here.
    const int sides = toy.Fine() ? 8 : 4;
    // Stretching along z makes the round dome an oval: its radius of 0.76 becomes about 1.1
    // lengthwise. The white roof starts at the height where the glass ends, but 0.04 wider, as a
    // small lip.
    toy.Within({.At = {0, 0.9f, -0.25f}, .Scale = {1, 1, 1.45f}}, [&] {
        toy.Turned({}, {{0.76f, 0}, {0.6f, 0.46f}}, Windscreen, sides);
        toy.Turned({}, {{0.64f, 0.46f}, {0.38f, 0.68f}}, White, sides);
    });
    for (float z : {-0.95f, 0.95f}) {
        if (toy.Fine()) toy.Taper({0, 0.55f, z}, {1.86f, 1.1f}, {1.74f, 0.55f}, 0.26f, body.Darker(0.12f));
    }
    Wheels{.Track = 1.8f, .Radius = 0.36f, .Hub = White}.Draw(toy, {-0.95f, 0.95f});
}

void Taxi(ToyBuilder& toy, Color body) {
    constexpr int Checks = 7;
    DrawSaloon(toy, body, body);
    toy.Block({0, 1.55f, -0.15f}, {0.8f, 0.24f, 0.34f}, Charcoal, White);
    if (!toy.Fine()) return;
    toy.BothSides([&] {
        constexpr int MiddleCheck = Checks / 2;  // of an odd number, so that the band is centred
        for (int i = 0; i < Checks; ++i) {
            // The panes are 0.18 high and their two rows are 0.18 apart, so the dark squares touch
            // at their corners. The seven columns run from -0.57 to 0.57 along the car.
            toy.Pane({0.85f, i % 2 ? 0.48f : 0.66f, 0.19f * float(i - MiddleCheck)}, {0.19f, 0.18f}, AxisX, Charcoal);
        }
    });
    // The remainder of a negative odd number is -1, which still counts as true, so the pattern
    // also alternates left of the middle.
    for (int i = -2; i <= 2; ++i) toy.Tile({0.22f * float(i), 0.92f, i % 2 ? 0.98f : 1.18f}, {0.22f, 0.2f}, Charcoal);
}

/// An open cockpit with a driver, on a body whose top is at `y`.
void DrawCockpit(ToyBuilder& toy, float y, Vec2 size, float z, Color helmet) {
    // The floor lies one Skin above the body so that it covers it. The screen stands at the front
    // end of the opening, and the driver sits a fifth of the width off the middle, 0.25 in the
    // Convertible.
    toy.Tile({0, y + ToyBuilder::Skin, z}, size, Bark);
    toy.Taper({0, y, z + size.y / 2 + 0.1f}, {size.x + 0.1f, 0.2f}, {size.x, 0.04f}, 0.4f, Glass, {0, -0.22f});
    toy.Detail({0, y, z - size.y / 2 + 0.14f}, {size.x - 0.1f, 0.26f, 0.24f}, Cream);
    if (toy.Fine()) toy.Blob({-size.x / 5, y + 0.05f, z}, 0.25f, 0.48f, helmet);
}

void Convertible(ToyBuilder& toy, Color body) {
    const Hull hull{.Tail = -1.8f, .Nose = 1.85f, .Top = 0.85f, .NoseDrop = 0.18f, .Bonnet = 0.7f};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.3f, White);
    DrawCockpit(toy, hull.Top, {1.25f, 1.3f}, -0.2f, Coral);
    // The fins start at 0.78, below the hull's top of 0.85, so no gap shows at their foot.
    toy.BothSides([&] { toy.Taper({0.68f, 0.78f, -1.3f}, {0.24f, 1}, {0.08f, 0.15f}, 0.42f, White, {0, -0.48f}); });
    Wheels{.Hub = White}.Draw(toy, {-1.1f, 1.1f});
}

void Buggy(ToyBuilder& toy, Color body) {
    const Hull hull{-1.45f, 1.7f, 1.25f, 0.4f, 0.95f, 0.25f, 0.9f};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.3f, Charcoal);
    DrawCockpit(toy, hull.Top, {0.95f, 1.1f}, -0.1f, White);
    toy.Block({0, 1.7f, -0.35f}, {1.15f, 0.08f, 0.8f}, body);
    toy.Detail({0, 0.9f, -1.15f}, {0.7f, 0.35f, 0.55f}, Silver);
    toy.BothSides([&] {
        // This leaves only the lambda, so the wheels below are drawn in both forms; the simplified
        // one has the roof without its posts.
        if (!toy.Fine()) return;
        // The posts end at 1.72, just inside the roof block that starts at 1.7.
        toy.Rod({0.55f, 0.9f, 0.6f}, {0.52f, 1.72f, 0}, 0.06f, Charcoal, 3);
        toy.Rod({0.55f, 0.9f, -1.3f}, {0.52f, 1.72f, -0.7f}, 0.06f, Charcoal, 3);
    });
    // Front and rear wheels differ in size, so each axle is drawn by its own Wheels.
    Wheels{.Track = 2, .Radius = 0.58f, .Width = 0.44f, .Hub = body}.Draw(toy, {-1.05f});
    Wheels{.Track = 1.9f, .Radius = 0.45f, .Width = 0.34f, .Hub = body}.Draw(toy, {1.15f});
}

void HotRod(ToyBuilder& toy, Color body) {
    const Hull hull{.Tail = -1.75f, .Nose = 1.8f, .Width = 1.2f, .Top = 0.95f};
    hull.Draw(toy, body);
    hull.Stripe(toy, 0, 0.7f, Orange);
    Cabin{-1.35f, 0, 1.16f, 0.95f, 0.42f, 0.15f, 0.15f, 1}.Draw(toy, body, body);
    // Stands on the hull's top at 0.95 and ends at 1.25, where the red part begins.
    toy.Block({0, 0.95f, 0.75f}, {0.56f, 0.3f, 0.75f}, Silver);
    toy.Detail({0, 1.25f, 0.8f}, {0.4f, 0.16f, 0.4f}, Red);
    toy.BothSides([&] {
        if (toy.Fine()) toy.Rod({0.6f, 0.7f, 0.8f}, {0.86f, 0.45f, -0.35f}, 0.11f, Silver, 5);
    });
    Wheels{.Track = 2, .Radius = 0.6f, .Width = 0.46f, .Hub = Gold}.Draw(toy, {-1.1f});
    Wheels{.Track = 1.75f, .Hub = Gold}.Draw(toy, {1.3f});
}

void RocketCar(ToyBuilder& toy, Color body) {
    const Vec2 axis{0, 0.8f};
    DrawBarrel(toy, axis, {{0.46f, -1.45f}, {0.66f, -0.7f}, {0.66f, 0.4f}, {0.48f, 1.15f}}, body);
    // Starts from the point where the body's profile ended, (0.48, 1.15), so the nose continues
    // without a step. Move both points together.
    DrawBarrel(toy, axis, {{0.48f, 1.15f}, {0, 2}}, Red);
    DrawBarrel(toy, axis, {{0, -1.95f}, {0.36f, -1.55f}, {0.3f, -1.45f}}, Gold);
    // The base at 1.2 lies inside the barrel, whose top is at 0.8 + 0.66 = 1.46, so only the upper
    // part of the dome shows.
    toy.Within({.At = {0, 1.2f, 0.1f}, .Scale = {1, 1, 1.7f}}, [&] { toy.Blob({}, 0.38f, 0.56f, Sky); });
    toy.Taper({0, 1.2f, -1.05f}, {0.14f, 0.9f}, {0.08f, 0.3f}, 0.75f, Red, {0, -0.55f});
    toy.Prism({{-1, -1.7f}, {-1, -1.2f}, {0, 0.3f}, {1, -1.2f}, {1, -1.7f}, {0, -1.2f}}, 0.84f, 0.92f, Red, Red);
    Wheels{.Track = 1.7f, .Width = 0.36f, .Hub = Sky}.Draw(toy, {-0.85f, 0.85f});
}

// Lookup goes by vehicle, so the order here is free, but the first of two entries for the same
// vehicle would win. The functions are called with whatever body colour was asked for; the colour
// here is the default.
constexpr VehicleDesign Designs[] = {
    {Vehicle::Hatchback, Gold, Hatchback},
    {Vehicle::Saloon, Blue, Saloon},
    {Vehicle::OffRoader, Green, OffRoader},
    {Vehicle::MuscleCar, Red, MuscleCar},
    {Vehicle::Supercar, Purple, Supercar},
    {Vehicle::PoliceCar, Navy, PoliceCar},
    {Vehicle::MonsterTruck, Lime, MonsterTruck},
    {Vehicle::RacingCar, Gold, RacingCar},
    {Vehicle::Bubble, Pink, Bubble},
    {Vehicle::Taxi, Yellow, Taxi},
    {Vehicle::Convertible, Teal, Convertible},
    {Vehicle::Buggy, Orange, Buggy},
    {Vehicle::HotRod, Color::Hex(0xB5176B), HotRod},
    {Vehicle::RocketCar, White, RocketCar},
};

}  // namespace

std::span<const VehicleDesign> CarDesigns() {
    // The table has static storage, so the span stays valid for the whole run.
    return Designs;
}

}  // namespace tolltown::Models

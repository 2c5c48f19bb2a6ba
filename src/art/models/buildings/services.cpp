// Places that keep a town running.
#include "art/models/buildings/parts.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

// Both bars have the same height and colour, so their overlap in the middle doesn't show. They are
// sunk by 0.2 and stand out by 0.3.
void DrawCross(ToyBuilder& toy, Vec3 base, float size, Color color) {
    toy.Block(base - AxisY * 0.2f, {size, 0.5f, size / 3}, color);
    toy.Block(base - AxisY * 0.2f, {size / 3, 0.5f, size}, color);
}

void Hospital(ToyBuilder& toy, int level) {
    const Color roof = Color::Hex(0xBFE4EA);
    Pave(toy, {0, -4}, {12.6f, 4.6f}, Tarmac);
    // The main block has 2, 4 or 6 floors, and the cross goes on the roof point that Draw returns.
    DrawCross(toy, Wing{{0, 2.6f}, {6, 6.6f}, 2 * level}.Draw(toy, White, White), 4.2f, Red);
    toy.Block({0, 2, -1.7f}, {4, 0.35f, 2.2f}, Red);
    toy.Put(VehicleMesh(Vehicle::Minibus, Red), {-3.4f, 0, -4.7f}, 90, 0.85f);
    // The side wings take the place of these trees from level 2 on.
    if (level == 1) return toy.BothSides([&] { Plant(toy, Prop::Tree, {4.9f, 2.5f}); });

    Wing{{-4.7f, 2.6f}, {3.4f, 5.8f}, level}.Draw(toy, White, roof);
    // Only this wing's roof point is kept, for the box on top of it. Both wings meet the main
    // block at x 3 and -3.
    const Vec3 top = Wing{{4.7f, 2.6f}, {3.4f, 5.8f}, level}.Draw(toy, White, roof);
    toy.Detail(top - AxisY * 0.2f, {1.5f, 1, 2}, Teal);
    if (level == 2) return;
    const Vec3 pad = Wing{{4.2f, -2.9f}, {4.2f, 5}, 2}.Draw(toy, White, roof) + AxisY * 0.2f;
    // The disc's top ends 0.02 below `pad` and the markings lie 0.02 above it, so the letter stays
    // clear of the disc. Its crossbar is 1 wide and runs slightly into the two uprights, whose
    // inner edges are at 0.475.
    toy.Cylinder(pad - AxisY * 0.3f, 2.4f, 0.28f, Teal, 12);
    for (float x : {-0.7f, 0.7f}) toy.Tile(pad + Vec3{x, 0.02f, 0}, {0.45f, 2.3f}, White);
    toy.Tile(pad + AxisY * 0.02f, {1, 0.45f}, White);
}

void School(ToyBuilder& toy, int level) {
    const Color roof = Color::Hex(0x4F7FD0);
    Pave(toy, {}, Vec2(12.6f), Lawn);
    Pave(toy, {0, -3}, {1.8f, 6.6f}, Paving, 1);
    const Wing hall{{0, 3.7f}, {level == 1 ? 9.0f : 12.0f, 4.6f}, level};
    const Vec3 eaves = hall.Draw(toy, Brick, roof, Cream);
    toy.GableRoof(eaves, {hall.Plan.x, 1.8f, hall.Plan.y}, roof, Brick);

    const Vec3 tower{0, 0, 1.7f};
    // The tower has to clear the ridge, which is 1.8 above the eaves. At level 1 it is 5.4 high
    // against a ridge at 4.2, and the margin grows by 0.4 a level.
    const float height = eaves.y + 2.6f + 0.4f * float(level);
    toy.Block(tower, {2.8f, height, 2.8f}, Cream);
    toy.HipRoof(tower + AxisY * height, {2.8f, 2.2f, 2.8f}, level == 3 ? Gold : Red);
    toy.Pane({0, 0.9f, 0.3f}, {1.4f, 1.8f}, -AxisZ, roof);
    // Discs and tiles lie flat, so the quarter turn stands them up to face the front, and the
    // local z axis then points upward. The clock hangs 0.04 before the tower's wall at z 0.3.
    toy.Within({.At = {0, height - 1.5f, 0.26f}, .Turn = {-90, 0, 0}}, [&] {
        toy.Disc({}, 1.05f, Navy, 10, 0.85f).Disc({}, 0.85f, White, 10);
        toy.Tile({0, ToyBuilder::Skin, 0.3f}, {0.14f, 0.7f}, Navy);
        toy.Tile({0.22f, ToyBuilder::Skin, 0}, {0.5f, 0.14f}, Navy);
    });

    DrawFlag(toy, {1.6f, 0, -5.6f}, 4, Red);
    toy.Put(VehicleMesh(Vehicle::SchoolBus), {-3.7f, 0, -5.1f}, 90, 0.8f);
    // From level 2 on the pitch covers the spot where this tree stands.
    if (level == 1) return Plant(toy, Prop::Tree, {4.2f, -2.6f}, 0.9f);
    DrawPitch(toy, {3.8f, 0.03f, -2.6f}, {4.6f, 3.6f}, Coral);
    if (level == 2) return;
    // The annex ends at z 1.4, exactly where the hall's front wall is.
    const Vec3 annex = Wing{{-4.1f, -1}, {3.8f, 4.8f}, 2}.Draw(toy, Brick, roof, Cream);
    toy.HipRoof(annex, {3.8f, 1.6f, 4.8f}, roof);
}

void GasStation(ToyBuilder& toy, int level) {
    const float span = 2.6f + 3.2f * float(level);
    Pave(toy, {}, Vec2(12.6f), Tarmac);
    const Vec3 shop = Wing{{-2.6f, 4.2f}, {7, 3.8f}, level == 3 ? 2 : 1}.Draw(toy, White, Red);
    toy.Detail(shop - AxisY * 0.2f, {1.8f, 0.9f, 1.4f}, Silver);

    const Vec3 canopy{0, 3.7f, -1.3f};
    toy.Block(canopy, {span, 0.6f, 4}, Red);
    toy.Tile(canopy + AxisY * 0.63f, {span - 0.9f, 3.1f}, White);
    toy.Turned(canopy + AxisY * 0.6f, {{0.6f, 0}, {1.1f, 0.6f}, {0.9f, 1.3f}, {0, 2.7f}}, Gold, 8);  // A drop of fuel.
    for (int pump = 0; pump < level; ++pump) {
        // The pumps are 3.8 apart and centred: x 0 at level 1, -1.9 and 1.9 at level 2, and -3.8,
        // 0 and 3.8 at level 3. The posts are 3.7 high, to meet the underside of the canopy.
        const float x = 3.8f * (float(pump) - float(level - 1) / 2);
        toy.Detail({x, 0, -1.3f}, {0.4f, 3.7f, 0.4f}, White);
        toy.Detail({x, 0, -2.8f}, {1.1f, 0.2f, 3.6f}, Yellow);
        toy.Block({x, 0.2f, -3.7f}, {0.85f, 1.6f, 0.9f}, Red, White);
        toy.Pane({x, 1.3f, -4.15f}, {0.6f, 0.5f}, -AxisZ, White);
    }
    // The car must miss the pumps. Level 2 has them at -1.9 and 1.9, so it moves to 0; otherwise
    // -1.9 is free.
    toy.Put(VehicleMesh(Vehicle::Saloon), {-1.9f + (level == 2 ? 1.9f : 0), 0, -4.2f}, 0, 0.85f);
    if (level == 1) return Plant(toy, Prop::Tree, {4.2f, 4.2f});
    if (level == 2) {
        // The tanks' radius equals the height of their axis, so they rest on the ground, with 0.2
        // between them.
        for (float z : {3.1f, 5.1f}) toy.Rod({2, 0.9f, z}, {5.8f, 0.9f, z}, 0.9f, Silver, 8);
        return;
    }
    // The car wash stands where level 2 has its tanks.
    const Vec3 carWash = Wing{{3.7f, 3.9f}, {4.8f, 4.4f}, 1}.Draw(toy, Sky, Blue, White);
    for (Vec3 bubble : MeshBuilder::Ring(carWash - AxisY * 0.2f, 0.9f, 3)) toy.Blob(bubble, 0.8f, 1.3f, White);
}

void DrawChimney(ToyBuilder& toy, Vec3 base, float height) {
    constexpr int Bands = 5;
    auto radiusAt = [](int band) { return Lerp(1.0f, 0.7f, float(band) / Bands); };
    auto ring = [&](int band) {
        return MeshBuilder::Ring(base + AxisY * (height * float(band) / Bands), radiusAt(band), 6);
    };
    // Neighbouring bands take their shared ring from the same function, so they meet exactly. An
    // odd number of bands makes both the foot and the top red.
    for (int band = 0; band < Bands; ++band) toy.Loft(ring(band), ring(band + 1), band % 2 ? White : Red);
    toy.Face(ring(Bands), Charcoal);
    if (!toy.Fine()) return;
    toy.Blob(base + Vec3{0.3f, height + 0.4f, 0.2f}, 0.65f, 0.9f, White);
    toy.Blob(base + Vec3{0.9f, height + 1.5f, 0.6f}, 0.95f, 1.3f, White);
}

void Factory(ToyBuilder& toy, int level) {
    constexpr float Tooth = 2.4f;
    const Color walls = Color::Hex(0xF0A63C);
    const int teeth = level + 2;
    const Vec3 base{0, 0, 0.4f}, size{Tooth * float(teeth), 2 + 1.1f * float(level), 6.4f};
    Pave(toy, {}, Vec2(12.6f), Stone.Lighter(0.2f));
    toy.Block(base, size, walls);
    toy.Windows(base, size, level == 1 ? 1 : 2, {teeth, 3}, Windscreen);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const Vec3 at = base + Vec3{Tooth * (float(tooth) - float(teeth - 1) / 2), size.y, 0};
        // The top edge has no width and is shifted by half a tooth, which gives an upright face on
        // the +x side and a slope on the other.
        toy.Taper(at, {Tooth, size.z}, {0, size.z}, 1.4f, Color::Hex(0x5C7FB5), {Tooth / 2, 0});
        // A rise of 1.4 over 2.4 is a slope of about 30.3 degrees, with its middle at 0.7. The
        // pane is laid at 0.74 to stay just above it, so these numbers depend on Tooth and on the
        // taper's height.
        toy.Within({.At = at + AxisY * 0.74f, .Turn = {0, 0, 30.3f}}, [&] { toy.Tile({}, {1, size.z - 1.2f}, Sky); });
    }
    // The chimneys stand behind the hall at x -3.6, -0.8 and 2, and reach 7.8, 9.6 or 11.4 with
    // the level.
    for (int chimney = 0; chimney < level; ++chimney) {
        DrawChimney(toy, {-3.6f + 2.8f * float(chimney), 0, 5}, 6 + 1.8f * float(level));
    }
    for (int crate = 0; crate <= level; ++crate) {
        toy.Block({-5 + 1.6f * float(crate), 0, crate % 2 ? -4.2f : -5}, Vec3(1.3f), crate % 2 ? Teal : Wood);
    }
    if (level >= 2) toy.Put(VehicleMesh(Vehicle::BoxTruck), {3.7f, 0, -4.7f}, 90, 0.85f);
    if (level == 3) toy.Turned({4.9f, 0, 5}, {{1.4f, 0}, {1.4f, 7.5f}, {0, 8.5f}}, Silver, 8);
}

constexpr BuildingDesign Designs[] = {
    {Building::Hospital, "Hospital", Hospital},
    {Building::School, "School", School},
    {Building::GasStation, "GasStation", GasStation},
    {Building::Factory, "Factory", Factory},
};

}  // namespace

std::span<const BuildingDesign> ServiceDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

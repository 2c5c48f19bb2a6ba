// Houses, farms and city lots. Their colours are softer than those of the vehicles and of the buildings for sale,
// which should catch the eye first.
#include "art/models/props/designs.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

// Height of the paving on a lot. What lies flat on it goes up in steps of 0.03, so that no two
// surfaces share a height.
constexpr float Kerb = 0.12f;

Color Pastel(const Variant& variant) {
    return Color::Hex(variant.Of({0xFFE3B3, 0xF6A98F, 0xBFE0F2, 0xFAF6EE, 0xC8E6C0, 0xF7CDD6, 0xFFD98A, 0xD5CCF0}));
}

// `sill` is the middle of the door's foot. The pane is placed by its centre, so it goes up by half
// its height, and a skin forward to stay clear of the wall.
void Door(ToyBuilder& toy, Vec3 sill, Color color) {
    if (toy.Fine()) toy.Pane(sill + Vec3{0, 0.8f, -ToyBuilder::Skin}, {0.95f, 1.6f}, -AxisZ, color);
}

void Pavement(ToyBuilder& toy) {
    toy.Tile(AxisY * Kerb, Vec2(LotSize), Color::Hex(0xDFE3E6));
}

void House(ToyBuilder& toy, Variant variant) {
    const Color walls = Pastel(variant).Lighter(0.3f);
    const Color roof =
        Color::Hex(variant.Of({0xE8604C, 0x5B8FD9, 0xF08C4A, 0xD9534F, 0x6E7F9E, 0x3FB0A5, 0xE8604C, 0xC9784E}));
    const Vec3 base{-0.7f, 0, 0.9f};
    // Variants 2 and 5 get the tall walls, since both leave 2 when divided by 3, and with them the
    // second row of windows below.
    const Vec3 size{5, variant.Of({2.4f, 2.4f, 4.0f}), 4.2f};
    toy.Tile({}, Vec2(LotSize - 0.5f), Color::Hex(0xA9DF7F));
    toy.Block(base, size, walls);
    if (variant.Number % 4 == 1) {
        toy.HipRoof(base + AxisY * size.y, {size.x, 1.8f, size.z}, roof);
    } else {
        toy.GableRoof(base + AxisY * size.y, {size.x, 1.8f, size.z}, roof, walls);
    }
    if (variant.Number % 2 == 0) {
        toy.Within({.At = {0.4f, 0, -1.2f}, .Turn = {0, 90, 0}}, [&] {
            toy.Block({}, {3, 2.2f, 2.6f}, walls);
            // One end is flush with the wing. The other runs 0.8 farther, into the main roof, to
            // close the corner between the two.
            toy.GableRoof({-0.4f, 2.2f, 0}, {3.8f, 1.2f, 2.6f}, roof.Lighter(0.08f), walls);
        });
    }
    if (!toy.Fine()) return;

    toy.Windows(base, size, size.y > 3 ? 2 : 1, {2, 2});
    // The door goes on whichever wall is in front: the house's own at 0.9 - 2.1 = -1.2, or for
    // even variants the wing's at -1.2 - 1.5 = -2.7.
    Door(toy, {0.4f, 0, variant.Number % 2 ? -1.2f : -2.7f}, roof.Darker(0.2f));
    // The chimney starts 0.6 above the eaves, hidden in the roof, and ends 2.2 above them, which
    // is 0.4 higher than the ridge.
    toy.Block(base + Vec3{-1.4f, size.y + 0.6f, 0.8f}, {0.65f, 1.6f, 0.65f}, Cream, Slate);
    toy.Tile({0.4f, ToyBuilder::Skin, -2.8f}, {1.2f, 3.4f}, Paving);
    toy.Block({-2.3f, 0, -3.8f}, {3.6f, 0.7f, 0.6f}, Leaves);
    if (variant.Number % 3 == 2) {
        toy.Tile({3.15f, 0.03f, 1.2f}, {2, 3.8f}, White);
        toy.Tile({3.15f, 0.06f, 1.2f}, {1.4f, 3.2f}, Water);
    } else {
        toy.Put(PropMesh(Prop::Bush, variant.Number), {3.1f, 0, -2.9f});
    }
}

void Farm(ToyBuilder& toy, Variant variant) {
    const Color boards = Color::Hex(0xD9473F);
    toy.Disc({}, 7.6f, Color::Hex(0xE3CB94), 9);
    toy.Within({.At = {-1.4f, 0, 0.6f}, .Turn = {0, 90, 0}}, [&] {
        toy.Block({}, {7.5f, 3.2f, 5.4f}, boards);
        toy.GableRoof({0, 3.2f, 0}, {7.5f, 2.4f, 5.4f}, variant.Of({Silver, boards.Lighter(0.15f)}), boards);
        toy.Detail({0, 5.3f, 0}, {1.1f, 0.9f, 1.1f}, White);
        toy.Windows({}, {7.5f, 3.2f, 5.4f}, 1, {3, 0}, White);
        toy.Pane({3.75f, 1.3f, 0}, {2.8f, 2.6f}, AxisX, White);
        // Smaller than the white pane by 0.3 at both sides and at the top, and 0.05 in front of
        // it, which leaves a white frame around the opening.
        toy.Pane({3.8f, 1.15f, 0}, {2.2f, 2.3f}, AxisX, boards.Darker(0.3f));
    });
    toy.Turned({3.7f, 0, 2}, {{1.6f, 0}, {1.6f, 6}}, Cream, 8);
    toy.Turned({3.7f, 6, 2}, {{1.7f, 0}, {1.1f, 0.9f}, {0, 1.3f}}, Steel, 8);
    for (float z : {-1.8f, -3.5f}) toy.Put(PropMesh(Prop::HayBale), {3.8f, 0, z});
}

void Windmill(ToyBuilder& toy, Variant) {
    toy.Turned({}, {{2.1f, 0}, {1.35f, 5.5f}}, Cream, 6);
    toy.Turned({0, 5.5f, 0}, {{1.7f, 0}, {0, 2}}, Brick, 6);
    for (float turn : {35.0f, 125.0f, 215.0f, 305.0f}) {
        toy.Within({.At = {0, 5.8f, -1.7f}, .Turn = {28, 0, turn}}, [&] {
            toy.Detail({}, {0.2f, 4, 0.2f}, Bark);
            toy.Block({0.6f, 1, 0}, {1, 3, 0.1f}, White);
        });
    }
}

void Adobe(ToyBuilder& toy, Variant variant) {
    const Color clay = Color::Hex(variant.Of({0xF7E6CB, 0xE8A274, 0xFBF1E0, 0xE9B98A}));
    const Color trim = variant.Of({Teal, Blue, Coral});
    const Vec3 size{6, 2.7f, 5};
    toy.Storeys({0, 0, 0.6f}, size, clay, Brick.Lighter(0.25f));
    if (variant.Number % 2) {
        toy.Storeys({1.2f, 2.5f, 1.3f}, {3.2f, 2.3f, 3.2f}, clay, Brick.Lighter(0.35f));
    } else {
        toy.Turned({-1, 2.5f, 1}, {{1.4f, 0}, {1.05f, 1}, {0, 1.5f}}, trim.Lighter(0.2f), 6);
    }
    toy.Awning({-0.8f, 2.3f, -1.9f}, {3.4f, 1.6f}, trim);
    if (toy.Fine()) toy.Windows({0, 0, 0.6f}, size, 1, {3, 2}, Windscreen);
}

void WaterTower(ToyBuilder& toy, Variant) {
    // The legs lean in from 1.9 to 0.6 * 1.9 = 1.14, which puts their tops under the tank of
    // radius 1.8.
    for (Vec3 foot : MeshBuilder::Ring({}, 1.9f, 4)) toy.Rod(foot, foot * 0.6f + AxisY * 4.0f, 0.2f, Bark, 3);
    toy.Turned({0, 4, 0}, {{1.8f, 0}, {1.8f, 2.3f}}, Silver, 8);
    toy.Turned({0, 6.3f, 0}, {{2, 0}, {0, 1.1f}}, Brick, 8);
}

void SolarPanel(ToyBuilder& toy, Variant) {
    toy.Detail({}, {3, 0.8f, 0.3f}, Steel);
    toy.Within({.At = AxisY, .Turn = {-20, 0, 0}}, [&] {
        toy.Tile({}, {5.2f, 3}, White);
        // Panels 1.52 wide and 1.68 apart leave 0.16 of the white tile showing between them, and
        // the same at the two ends.
        for (float x : {-1.68f, 0.0f, 1.68f}) toy.Tile({x, 0.04f, 0}, {1.52f, 2.7f}, Color::Hex(0x3F6CC4));
    });
}

void RoofClutter(ToyBuilder& toy, Vec3 roof, const Variant& variant) {
    toy.Detail(roof + Vec3{-1.2f, -0.2f, 1}, {2, 1.2f, 1.7f}, White);
    if (!toy.Fine()) return;
    if (variant.Number % 2) return toy.Tile(roof + Vec3{1.3f, -0.1f, -0.6f}, {1.8f, 2.8f}, Lawn);
    toy.Block(roof + Vec3{1.4f, -0.2f, -1.1f}, {1.1f, 0.7f, 1.1f}, Silver, Slate);
}

void Shop(ToyBuilder& toy, Variant variant) {
    const Vec3 base{0, 0, 0.7f}, size{7, 3.4f, 5.6f};
    const Color accent = variant.Of({Red, Teal, Orange, Blue, Green});
    Pavement(toy);
    toy.Storeys(base, size, Pastel(variant), accent.Lighter(0.42f));
    toy.Windows(base, size, 1, {1, 2});
    toy.Awning({0, 2.8f, -2.1f}, {6.4f, 1.7f}, accent);
    RoofClutter(toy, base + AxisY * size.y, variant);
}

void Flats(ToyBuilder& toy, Variant variant) {
    const int floors = variant.Of({3, 2, 4});
    const Vec3 size{7, 2.1f * float(floors), 6.6f};
    Pavement(toy);
    // Placed before the branch because both kinds of building need them. Variants 1 and 5 take the
    // hipped roof; 5 % 3 = 2 gives the latter four floors, 8.4 high.
    toy.Windows({}, size, floors, {3, 3}, Glass.Darker(0.12f));
    if (variant.Number % 4 == 1) {
        toy.Block({}, size, Pastel(variant).Lighter(0.4f));
        return toy.HipRoof(AxisY * size.y, {size.x, 1.9f, size.z}, Brick.Lighter(0.1f));
    }
    toy.Storeys({}, size, Pastel(variant), Color::Hex(variant.Of({0x9AA7BD, 0xD99A84, 0x8FB8BF})));
    RoofClutter(toy, AxisY * size.y, variant);
}

void Tower(ToyBuilder& toy, Variant variant) {
    // The lists differ in length, so floors and colours combine anew: variants 0 and 5 both have
    // six floors but different walls. Walls and glass have four entries each and stay paired.
    const int floors = variant.Of({6, 8, 5, 7, 9});
    const Vec3 size{6.8f, 1.9f * float(floors), 6.8f};
    const Color walls = Color::Hex(variant.Of({0xF4F7FA, 0x5E93D1, 0xF5DDB8, 0x58B5BD}));
    const Color glass = Color::Hex(variant.Of({0x5FA8E0, 0xBFE6FA, 0x6F9FCB, 0xD3F3F5}));
    const Vec3 top = AxisY * size.y;
    Pavement(toy);
    toy.Storeys({}, size, walls, Color::Hex(0xA5B2C6));
    toy.Windows({}, size, floors, {1, 1}, glass);
    // The crown goes by the remainder: flat discs for variants 0, 3 and 6, a block with a glass
    // roof for 1, 4 and 7, and a block with a mast for 2 and 5.
    if (variant.Number % 3 == 0) {
        toy.Disc(top, 2.5f, Slate, 10).Disc(top + AxisY * ToyBuilder::Skin, 1.9f, Yellow, 10, 1.55f);
        return;
    }
    toy.Block(top - AxisY * 0.2f, {4.2f, 2.2f, 4.2f}, walls, White);
    if (variant.Number % 3 == 1) toy.HipRoof(top + AxisY * 2.0f, {3.6f, 2.6f, 3.6f}, glass);
    if (variant.Number % 3 == 2) toy.Detail(top + AxisY * 2.0f, {0.3f, 3, 0.3f}, Red);
}

void CarPark(ToyBuilder& toy, Variant variant) {
    constexpr float Bay = 2.5f;
    Pavement(toy);
    toy.Tile(AxisY * (Kerb + 0.03f), Vec2(LotSize - 0.8f), Tarmac.Lighter(0.15f));
    // The lines fall at 1.25 and 3.75 on either side, midway between and outside the cars at -2.5,
    // 0 and 2.5.
    for (float bay : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        if (toy.Fine()) toy.Tile({bay * Bay, Kerb + 0.06f, 1.6f}, {0.16f, 4.2f}, White);
    }
    for (float bay : {-1.0f, 0.0f, 1.0f}) {
        // Colour and chance are both rolled for a bay even if it stays empty, so a missing car
        // does not shift the rolls of the next one.
        const Color paint = variant.Dice.Pick(std::array{White, Sky, Coral, Cream, Steel});
        const MeshRef car = VehicleMesh(Vehicle::Hatchback, paint);
        // The simplified car is used even in the fine form, so the hatchback's mesh must have one.
        if (variant.Dice.Chance(0.7f)) toy.Add(*car->Simplified, {.At = {bay * Bay, 0, 1.6f}});
    }
}

void Garden(ToyBuilder& toy, Variant variant) {
    Pavement(toy);
    toy.Tile(AxisY * (Kerb + 0.03f), Vec2(LotSize - 1), Lawn.Lighter(0.1f));
    toy.Tile(AxisY * (Kerb + 0.06f), {1.2f, LotSize - 1}, Sand);
    toy.Put(PropMesh(Prop::Tree, variant.Number), {-2.1f, 0, 1.8f});
    toy.Put(PropMesh(variant.Of({Prop::BlossomTree, Prop::Tree, Prop::Poplar}), variant.Number), {2.2f, 0, -1.8f}, 20,
            0.9f);
    toy.Put(PropMesh(Prop::Bush, variant.Number), {2.5f, 0, 2.5f});
    // Flowers are flat. The trees and the bush can grow up through the paving from 0, but these
    // have to be set 0.03 above the lawn to show.
    toy.Put(PropMesh(Prop::Flowers, variant.Number), {-2.2f, Kerb + 0.06f, -2.2f});
}

void Fountain(ToyBuilder& toy, Variant) {
    Pavement(toy);
    toy.Disc(AxisY * (Kerb + 0.03f), 4.2f, Sand, 10);
    toy.Turned({}, {{3.1f, 0}, {3.1f, 0.6f}}, White, 10);
    // The water lies 0.03 over the basin's top at 0.6 and is 0.45 smaller in radius, which leaves
    // the white rim in sight.
    toy.Disc(AxisY * 0.63f, 2.65f, Water, 10);
    toy.Turned({}, {{0.4f, 0.6f}, {1.1f, 1.7f}}, White, 6);
    toy.Turned({}, {{0.8f, 1.72f}, {0, 3}}, Water.Lighter(0.5f), 6);
}

constexpr PropDesign Designs[] = {
    {Prop::House, House},
    {Prop::Farm, Farm},
    {Prop::Windmill, Windmill},
    {Prop::Adobe, Adobe},
    {Prop::WaterTower, WaterTower},
    {Prop::SolarPanel, SolarPanel},
    {Prop::Shop, Shop},
    {Prop::Flats, Flats},
    {Prop::Tower, Tower},
    {Prop::CarPark, CarPark},
    {Prop::Garden, Garden},
    {Prop::Fountain, Fountain},
};

}  // namespace

std::span<const PropDesign> SettlementDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

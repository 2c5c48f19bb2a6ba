/*
 * Turns a few measurements into the hulls, cabins, wheels, wings and barrels that vehicles share.
 * Each part adds its shapes to the builder it is given and keeps no state, so parts may be drawn
 * in any order. Most of them ask the builder whether it is drawing finely, and fall back to a
 * simpler shape, or to none, when it is not. A cabin derives its roof from its own size and rakes,
 * and both its drawing and the things set on the roof rely on that one result.
 */
#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

constexpr float Chamfer = 0.14f;
constexpr float TailLength = 0.18f;
constexpr float TailDrop = 0.1f;
constexpr float RoofThickness = 0.1f;
constexpr float Tumblehome = 0.1f;  // How far each side window leans in.

/// A cut across a hull, clockwise as seen from ahead.
std::array<Vec3, 6> Section(float z, float width, float floor, float top) {
    // Both feet are at full width and only the upper edges are cut, so `top - floor` must exceed
    // the chamfer and `width` twice the chamfer.
    const float x = width / 2;
    return {{{x, floor, z},
             {x, top - Chamfer, z},
             {x - Chamfer, top, z},
             {Chamfer - x, top, z},
             {-x, top - Chamfer, z},
             {-x, floor, z}}};
}

}  // namespace

void Hull::Draw(ToyBuilder& toy, Color color) const {
    // From afar one box of the full extent will do, without the drops at nose and tail.
    if (!toy.Fine()) return toy.Block({0, Floor, (Tail + Nose) / 2}, {Width, Top - Floor, Nose - Tail}, color);

    // The ends are narrower by a chamfer on each side, which rounds the hull's corners when seen
    // from above.
    const float endWidth = Width - 2 * Chamfer;
    auto tail = Section(Tail, endWidth, Floor, Top - TailDrop);
    const auto rear = Section(Tail + TailLength, Width, Floor, Top);
    const auto front = Section(Nose - Bonnet, Width, Floor, Top);
    const auto nose = Section(Nose, endWidth, Floor, Top - NoseDrop);
    toy.Loft(tail, rear, color).Loft(rear, front, color).Loft(front, nose, color).Face(nose, color);
    // The section runs clockwise as seen from ahead, so the rear face needs it the other way round
    // to look backward. This must wait until the loft has used the original order.
    std::ranges::reverse(tail);
    toy.Face(tail, color);
    if (!Lamps) return;

    // The lamps break the top edge, so that they show from above.
    const float lampX = endWidth / 2 - 0.24f;
    // Half the nose's height, but at most 0.2: a nose 0.8 high gets 0.2, one 0.3 high gets 0.15.
    const float grille = std::min(0.2f, (Top - NoseDrop - Floor) / 2);
    toy.BothSides([&] {
        toy.Block({lampX, Top - NoseDrop - 0.16f, Nose - 0.06f}, {0.36f, 0.21f, 0.18f}, Paint::Lamplight);
        toy.Pane({lampX, Top - TailDrop - 0.17f, Tail}, {0.36f, 0.17f}, -AxisZ, Paint::Red.Darker(0.15f));
    });
    toy.Pane({0, Floor + grille * 0.7f, Nose}, {endWidth * 0.6f, grille}, AxisZ, Paint::Charcoal);
}

// Follows the bend of the top with one level quad and one sloping down to the nose. It starts
// after the tail's slope, and is left out of coarse models, whose box has no slope for it to
// follow.
void Hull::Stripe(ToyBuilder& toy, float x, float width, Color color) const {
    if (!toy.Fine()) return;
    const float y = Top + ToyBuilder::Skin / 2, left = x - width / 2, right = x + width / 2, bend = Nose - Bonnet;
    toy.Quad({left, y, Tail + TailLength}, {left, y, bend}, {right, y, bend}, {right, y, Tail + TailLength}, color);
    toy.Quad({left, y, bend}, {left, y - NoseDrop, Nose}, {right, y - NoseDrop, Nose}, {right, y, bend}, color);
}

// Unequal rakes move the roof off the cabin's middle: the default cabin is centred at -0.15, its
// roof at (-1 + 0.3 + 0.7 - 0.45) / 2 = -0.225.
Vec3 Cabin::RoofTop() const {
    return {0, Floor + Height + RoofThickness, (Back + BackRake + Front - FrontRake) / 2};
}

Vec2 Cabin::RoofSize() const {
    return {Width - 2 * Tumblehome, Front - Back - BackRake - FrontRake};
}

void Cabin::Draw(ToyBuilder& toy, Color pillars, Color roof) const {
    const Vec3 base{0, Floor, (Back + Front) / 2};
    const Vec3 eaves = RoofTop() - AxisY * RoofThickness;
    // The glass is one solid body up to the eaves; pillars laid over it divide it into windows.
    toy.Taper(base, {Width, Front - Back}, RoofSize(), Height, Paint::Windscreen, {0, eaves.z - base.z});
    if (!toy.Fine()) return toy.Tile(RoofTop(), RoofSize(), roof);

    toy.Taper(eaves, RoofSize() + 0.08f, RoofSize() - 0.1f, RoofThickness, roof);
    const Vec3 half = AxisZ * 0.07f;
    toy.BothSides([&] {
        // One pillar more than there are windows, as both ends have one. Windows must be at least
        // 1, because `share` divides by it.
        for (int i = 0; i <= Windows; ++i) {
            const float share = float(i) / float(Windows);
            const Vec3 foot{Width / 2 + 0.015f, Floor, Lerp(Back + half.z, Front - half.z, share)};
            // The lean passes gradually from the rear window's to the windscreen's, so the end
            // pillars follow the glass and the ones between stand more upright.
            const Vec3 head{foot.x - Tumblehome, eaves.y, foot.z + Lerp(BackRake, -FrontRake, share)};
            toy.Quad(foot + half, foot - half, head - half, head + half, pillars);
        }
    });
}

void Wheels::Draw(ToyBuilder& toy, std::initializer_list<float> axles) const {
    constexpr int Sides = 8;
    if (!toy.Fine()) return;
    // The distance from the axle to the middle of a flat side, about 0.416 for a radius of 0.45,
    // so a wheel resting on one of its eight sides touches the ground.
    const float axleHeight = Radius * std::cos(Pi / Sides);
    toy.BothSides([&] {
        for (float z : axles) {
            // The turn points the profile's upward axis outward: the tyre grows from Track / 2 -
            // Width to Track / 2, and the hub lies just outside it.
            toy.Within({.At = {Track / 2 - Width, axleHeight, z}, .Turn = {0, 0, -90}}, [&] {
                toy.Turned({}, {{Radius, 0}, {Radius, Width}}, Paint::Charcoal, Sides);
                toy.Disc({0, Width + 0.01f, 0}, Radius * 0.52f, Hub, 6);
            });
        }
    });
}

void DrawWing(ToyBuilder& toy, Vec3 base, float width, float height, Color color) {
    toy.Detail(base, {width * 0.55f, height, 0.12f}, Paint::Charcoal);
    toy.Block(base + AxisY * height, {width, 0.08f, 0.42f}, color);
}

void DrawBarrel(ToyBuilder& toy, Vec2 axis, std::initializer_list<Vec2> profile, Color color) {
    // The turn lays the profile's upward axis along z, so its second coordinate becomes the place
    // along the vehicle. `axis` gives x and y.
    toy.Within({.At = {axis, 0}, .Turn = {90, 0, 0}}, [&] { toy.Turned({}, profile, color, toy.Fine() ? 8 : 5); });
}

}  // namespace tolltown::Models

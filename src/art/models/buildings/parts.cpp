/*
 * Draws the pieces that the building designs share, from whole wings down to flags and plants.
 * Positions on the ground are Vec2, whose y becomes z in the model, while pieces that can stand on
 * a roof take a Vec3. Wing::Draw returns the middle of its roof, and callers pass that point on to
 * put a sign or another wing there. Flat layers are kept apart by multiples of `Above`, so their
 * order of height decides what is seen.
 */
#include "art/models/buildings/parts.h"

namespace tolltown::Models {

using namespace Paint;

constexpr Vec3 Above = AxisY * ToyBuilder::Skin;

Vec3 Wing::Draw(ToyBuilder& toy, Color walls, Color roof, Color glass) const {
    constexpr float Bay = 1.9f;
    constexpr float Parapet = 0.3f;
    const Vec3 base{At.x, Ground, At.y}, size{Plan.x, FloorHeight * float(Floors), Plan.y};
    toy.Storeys(base, size + AxisY * Parapet, walls, roof);
    // The windows get the height without the parapet, so that they divide only the real floors.
    // Bays are cut to whole numbers: a plan of 7 by 3.8 has 3 and 2. A side shorter than one bay
    // still gets 1.
    toy.Windows(base, size, Floors, glm::max(glm::ivec2(Plan / Bay), 1), glass);
    // Two floors on the ground give 4.5, which is 4.2 of floors and 0.3 of parapet.
    return base + AxisY * (size.y + Parapet);
}

void Pave(ToyBuilder& toy, Vec2 at, Vec2 size, Color color, int layer) {
    toy.Tile(Vec3{at.x, 0, at.y} + Above * float(layer + 1), size, color);
}

void DrawPool(ToyBuilder& toy, Vec3 at, Vec2 size) {
    constexpr float Rim = 0.25f;
    toy.Block(at, {size.x, Rim, size.y}, White);
    toy.Tile(at + AxisY * Rim + Above, size - 0.7f, Color::Hex(0x3FCBF0));
}

void DrawParasol(ToyBuilder& toy, Vec3 at, Color color) {
    toy.Detail(at, {0.12f, 1.7f, 0.12f}, White);
    const auto rim = MeshBuilder::Ring(at + AxisY * 1.6f, 1.15f, 8);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The last corner joins the first through the remainder, and the even count of 8 lets the
        // two colours alternate right round.
        toy.Triangle(rim[i], rim[(i + 1) % rim.size()], at + AxisY * 2.1f, i % 2 ? White : color);
    }
}

void DrawStar(ToyBuilder& toy, Vec3 base, float radius, Color color) {
    constexpr int Corners = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i < Corners; ++i) {
        const float angle = 2 * Pi * float(i) / Corners;
        // Even corners lie at the full radius and odd ones at 0.48 of it, which makes five points,
        // the first toward +z.
        outline.push_back(Vec2{base.x, base.z} + Vec2{std::sin(angle), std::cos(angle)} * radius * (i % 2 ? 0.48f : 1));
    }
    toy.Prism(outline, base.y - 0.2f, base.y + 0.3f, color, color);
}

void DrawFlag(ToyBuilder& toy, Vec3 base, float height, Color color) {
    toy.Detail(base, {0.14f, height, 0.14f}, White);
    toy.Detail(base + Vec3{0.7f, height - 0.85f, 0}, {1.3f, 0.8f, 0.12f}, color);
}

void DrawPitch(ToyBuilder& toy, Vec3 at, Vec2 size, Color color) {
    constexpr float Line = 0.16f;
    toy.Tile(at + Above, size, White);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 half = at + AxisX * (side * (size.x - Line) / 4);
        // The white below shows through as the lines. With a length of 6 each half runs from 0.08
        // to 2.84, which leaves 0.16 at the edge and 0.16 down the middle.
        toy.Tile(half + Above * 2.0f, {size.x / 2 - 1.5f * Line, size.y - 2 * Line}, color);
    }
    if (toy.Fine()) toy.Disc(at + Above * 3.0f, size.y / 5, White, 10, size.y / 5 - Line);
}

void Plant(ToyBuilder& toy, Prop prop, Vec2 at, float scale) {
    // The turn comes from the position, so a plant looks the same in each build while plants at
    // different x don't all face one way.
    toy.Put(PropMesh(prop), {at.x, 0, at.y}, at.x * 40, scale);
}

}  // namespace tolltown::Models

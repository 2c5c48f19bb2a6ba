// Plants, rocks, water and fields.
#include "art/models/props/designs.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

constexpr Color Sandstone = Color::Hex(0xD98552);

/// A ring whose points lie at uneven distances, up to 1.
std::vector<Vec3> Wobbly(RandomStream& dice, int sides, float least) {
    std::vector<Vec3> ring = MeshBuilder::Ring({}, 1, sides);
    const float phase = dice.Range(0.0f, 2 * Pi);
    for (int i = 0; i < sides; ++i) {
        // Distances mix a smooth wave with chance. The wave runs through 4 * Pi in one turn, which
        // gives two broad lobes and no jump at the seam. With `least` at 0.6, a full lobe and a
        // roll of zero, a point lies at 0.6 + 0.4 * 0.65 = 0.86.
        const float lobe = 0.5f + 0.5f * std::sin(phase + 4 * Pi * float(i) / float(sides));
        ring[i] *= Lerp(least, 1.0f, 0.65f * lobe + 0.35f * dice.Value());
    }
    return ring;
}

// Works on its own copy, so one unit ring can serve for several radii. Points keep their angles
// and their count, which lets Loft join two results corner to corner. `y` is the final height
// because the unit ring lies at 0.
std::vector<Vec3> Scaled(std::vector<Vec3> ring, float radius, float y) {
    for (Vec3& point : ring) point = point * radius + AxisY * y;
    return ring;
}

/// Fills a ring that need not be convex.
void Cap(ToyBuilder& toy, const std::vector<Vec3>& ring, Color color) {
    // The first point's height is used for the whole outline, so the ring has to be level.
    std::vector<Vec2> outline;
    for (Vec3 point : ring) outline.emplace_back(point.x, point.z);
    toy.Polygon(outline, ring.front().y, color);
}

void Trunk(ToyBuilder& toy, float height) {
    if (toy.Fine()) toy.Loft(MeshBuilder::Ring({}, 0.36f, 3), MeshBuilder::Ring(AxisY * height, 0.26f, 3), Bark);
}

void RoundTree(ToyBuilder& toy, Color crown) {
    Trunk(toy, 1.5f);
    toy.Blob({0, 1.2f, 0}, 1.85f, 3.1f, crown);
}

void Tree(ToyBuilder& toy, Variant variant) {
    RoundTree(toy, Color::Hex(variant.Of({0x4FAE4E, 0x66BF4A, 0x3E9E55, 0x7BC943})));
}

void BlossomTree(ToyBuilder& toy, Variant variant) {
    RoundTree(toy, Color::Hex(variant.Of({0xFFA9C9, 0xFFB63D, 0xFFC4D9, 0xF58A47})));
}

void Pine(ToyBuilder& toy, Variant variant) {
    const Color needles = Color::Hex(variant.Of({0x2F9160, 0x3AA066, 0x28845E}));
    if (!toy.Fine()) return toy.Turned({}, {{1.9f, 0.6f}, {0, 5.4f}}, needles, 5);
    Trunk(toy, 1.2f);
    toy.Turned({}, {{1.85f, 0.9f}, {0, 4.2f}}, needles, 7);
    toy.Turned({}, {{1.3f, 2.7f}, {0, 5.6f}}, needles.Lighter(0.1f), 7);
}

void Poplar(ToyBuilder& toy, Variant variant) {
    Trunk(toy, 1.1f);
    toy.Blob({0, 0.8f, 0}, 1.1f, 4.8f, Color::Hex(variant.Of({0x58B54B, 0x8BC93F})), 5);
}

void Palm(ToyBuilder& toy, Variant variant) {
    constexpr int Fronds = 6;
    const Vec3 head{0.5f, variant.Of({4.2f, 3.5f, 4.8f}), 0};
    toy.Loft(MeshBuilder::Ring({}, 0.34f, 3), MeshBuilder::Ring(head, 0.2f, 3), Wood);
    for (int i = 0; i < Fronds; ++i) {
        toy.Within({.At = head, .Turn = {0, 360.0f * float(i) / Fronds, 0}}, [&] {
            const Vec3 left{-0.55f, 0.35f, 1.1f}, right{0.55f, 0.35f, 1.1f};
            const Color leaf = i % 2 ? Leaves : Green;
            // A frond is two triangles on a shared edge. It rises 0.35 over the first 1.1 and then
            // drops to 0.35 below the head at 2.3, which makes it droop.
            toy.Triangle({}, left, right, leaf).Triangle(left, {0, -0.35f, 2.3f}, right, leaf);
        });
    }
}

void Bush(ToyBuilder& toy, Variant variant) {
    if (!toy.Fine()) return;
    toy.Turned({}, {{0.95f, 0}, {0.8f, 0.75f}, {0, 1.15f}}, Color::Hex(variant.Of({0x56B552, 0x6FC24E, 0x47A65A})), 5);
}

void Flowers(ToyBuilder& toy, Variant variant) {
    if (!toy.Fine()) return;
    for (Vec3 spot : MeshBuilder::Ring({}, 1.1f, 4)) {
        // The factor moves a flower along its own spoke, to between 0.44 and 1.43 from the middle.
        // The simple form has returned before this roll, but it is empty and so has nothing to
        // match.
        const Vec3 at = spot * variant.Dice.Range(0.4f, 1.3f);
        toy.Disc(at, variant.Dice.Range(0.2f, 0.32f), variant.Of({White, Yellow, Leaves, Pink, White, Leaves}), 4);
    }
}

void Boulder(ToyBuilder& toy, Variant variant, Color color) {
    const auto ring = Wobbly(variant.Dice, 5, 0.6f);
    const auto top = Scaled(ring, 0.9f, variant.Of({1.1f, 0.8f, 1.5f}));
    toy.Loft(Scaled(ring, 1.6f, 0), top, color);
    Cap(toy, top, color.Lighter(0.12f));
}

void Rock(ToyBuilder& toy, Variant variant) {
    Boulder(toy, variant, Stone);
}

void DesertRock(ToyBuilder& toy, Variant variant) {
    Boulder(toy, variant, Sandstone.Lighter(variant.Of({0.0f, 0.2f})));
}

void Cactus(ToyBuilder& toy, Variant variant) {
    const Color skin = Color::Hex(variant.Of({0x4FA861, 0x64B567, 0x3F9A6B}));
    const float height = variant.Of({3.8f, 3.0f, 4.4f, 3.4f});
    toy.Turned({}, {{0.52f, 0}, {0.5f, height - 0.35f}, {0, height}}, skin, toy.Fine() ? 5 : 3);
    if (!toy.Fine()) return;
    for (float side : {-1.0f, 1.0f}) {
        // The arms leave the stem at different heights: on a cactus 3.8 high, at 0.32 * 3.8 = 1.22
        // on the -x side and at 0.48 * 3.8 = 1.82 on the +x side.
        const float elbow = height * (0.4f + 0.08f * side);
        toy.Block({side * 0.6f, elbow, 0}, {0.6f, 0.45f, 0.45f}, skin);
        toy.Block({side * 1.1f, elbow, 0}, {0.5f, 1.3f, 0.5f}, skin, variant.Of({skin, Pink, skin, Yellow}));
    }
}

void DryBush(ToyBuilder& toy, Variant variant) {
    if (!toy.Fine()) return;
    toy.Turned({}, {{0.8f, 0}, {0.6f, 0.55f}, {0, 0.8f}}, Color::Hex(variant.Of({0xA9B463, 0xC2A35A, 0x8FAE68})), 5);
}

void Dune(ToyBuilder& toy, Variant variant) {
    const Color sand = Color::Hex(0xFAE0A6);
    const float height = variant.Of({1.5f, 1.8f, 1.2f});
    const std::array<Vec3, 5> foot{{{-6.5f, 0, -1.5f}, {-4, 0, 2.5f}, {0, 0, 4}, {4, 0, 2.5f}, {6.5f, 0, -1.5f}}};
    // The crest begins and ends on the foot's own end points, so both slopes close to nothing
    // there and need no end faces.
    const std::array<Vec3, 5> crest{
        {foot[0], {-3, height * 0.75f, 0}, {0, height, 0.5f}, {3, height * 0.75f, 0}, foot[4]}};
    for (std::size_t i = 0; i + 1 < foot.size(); ++i) {
        // Drops a crest point to the ground and sets it back by 1.7 times its height: from z = 0.5
        // and height 1.5 it goes to 0.5 - 2.55 = -2.05. The end points have no height and stay
        // where they are.
        auto lee = [&](std::size_t point) { return Vec3{crest[point].x, 0, crest[point].z - crest[point].y * 1.7f}; };
        toy.Quad(crest[i], foot[i], foot[i + 1], crest[i + 1], sand);
        toy.Quad(lee(i), crest[i], crest[i + 1], lee(i + 1), Color::Hex(0xE9B873));
    }
}

void Mesa(ToyBuilder& toy, Variant variant) {
    struct Stratum {
        float Radius, Top;
        Color Paint;
    };
    const auto ring = Wobbly(variant.Dice, 9, 0.62f);
    const float tall = variant.Of({1.0f, 0.75f, 1.2f});
    auto lower = Scaled(ring, 10, 0);
    // Tops are given before scaling by `tall`; at 0.75 they lie at 1.5, 3.3, 3.9 and 6. They have
    // to rise from one stratum to the next.
    for (auto [radius, top, paint] : {Stratum{7.8f, 2, Color::Hex(0xE5AC72)}, Stratum{7.4f, 4.4f, Color::Hex(0xCF6F45)},
                                      Stratum{6.7f, 5.2f, Color::Hex(0xF2C592)}, Stratum{6.3f, 8, Sandstone}}) {
        auto upper = Scaled(ring, radius, top * tall);
        toy.Loft(lower, upper, paint);
        // The top of one layer becomes the foot of the next, so no cracks open between them. After
        // the last pass this is the rim that Cap closes.
        lower = std::move(upper);
    }
    Cap(toy, lower, Color::Hex(0xEBA169));
    // The 8 repeats the top of the last stratum. Change both together, or the rock and the bush
    // will float or sink.
    toy.Put(PropMesh(Prop::DesertRock, variant.Number), {1, 8 * tall, 0.5f}, 0, 1.7f);
    toy.Put(PropMesh(Prop::DryBush, variant.Number), {-2.4f, 8 * tall, -1});
}

void Pool(ToyBuilder& toy, Variant& variant, Color shore, Color water) {
    // Rolled before the two forms part. The caller's dice come in by reference and move on here,
    // so what Oasis rolls afterwards is the same in both forms.
    const auto ring = Wobbly(variant.Dice, 16, 0.72f);
    if (!toy.Fine()) {
        Cap(toy, Scaled(ring, 12, 0), shore);
        // Here the water lies over the shore, so it is raised by a skin. The fine form uses bands
        // side by side, which can share one height.
        return Cap(toy, Scaled(ring, 10.4f, ToyBuilder::Skin), water);
    }
    toy.Loft(Scaled(ring, 12, 0), Scaled(ring, 10.7f, 0), shore);
    toy.Loft(Scaled(ring, 10.7f, 0), Scaled(ring, 9.3f, 0), water.Lighter(0.35f));
    toy.Loft(Scaled(ring, 9.3f, 0), Scaled(ring, 5.6f, 0), water);
    Cap(toy, Scaled(ring, 5.6f, 0), water.Darker(0.06f));
    for (Vec3 ripple : MeshBuilder::Ring({0, 0.04f, 0}, 4.6f, 3)) {
        toy.Tile(ripple, {1.7f, 0.22f}, water.Lighter(0.6f));
    }
}

void Pond(ToyBuilder& toy, Variant variant) {
    Pool(toy, variant, Sand, Water);
    toy.Block({0, 0, -7.6f}, {1.6f, 0.35f, 4.6f}, Wood);
    toy.Within({.At = {1, 0, 0.5f}, .Turn = {0, 50, 0}}, [&] {
        toy.Prism({{-0.7f, -1.5f}, {-0.85f, 0.4f}, {0, 2}, {0.85f, 0.4f}, {0.7f, -1.5f}}, 0, 0.5f, Cream, Red);
        toy.Taper({0.2f, 0.6f, -0.2f}, {0.3f, 2.2f}, {}, 3, variant.Of({White, Coral}), {-0.2f, 0.9f});
    });
}

void Oasis(ToyBuilder& toy, Variant variant) {
    toy.Within({.Scale = Vec3(0.8f)}, [&] { Pool(toy, variant, Color::Hex(0xA5CB6B), Color::Hex(0x45CBDD)); });
    for (Vec3 spot : MeshBuilder::Ring({}, 8.6f, 6)) {
        // Multiples of four give a bush and other numbers a palm. The number is also the plant's
        // variant, so a 6 is palm 6.
        const int palm = variant.Dice.Range(0, PropVariants);
        toy.Put(PropMesh(palm % 4 ? Prop::Palm : Prop::Bush, palm), spot, variant.Dice.Range(0.0f, 360.0f), 1.15f);
    }
}

void Crop(ToyBuilder& toy, Variant variant) {
    constexpr int Rows = 3;
    // Soil and plants are chosen by the same index, so the two lists must stay in step. They hold
    // seven pairs for eight variants, and variant 7 repeats the first.
    const Color soil = Color::Hex(variant.Of({0xE3B94F, 0xA8794F, 0x79B94E, 0xE9CF5A, 0x9C7250, 0xE3B94F, 0x8FB565}));
    const Color plants = Color::Hex(variant.Of({0xF7D669, 0x6CC04E, 0xA6DB63, 0xFFE97A, 0xB98A5E, 0xF7D669, 0xB692E8}));
    toy.Tile({}, Vec2(CropSize), soil);
    // With three rows this runs over -1, 0 and 1. Rows are 2.17 apart with half of that left at
    // the edges, so they carry on evenly into the next square. `Rows` has to be odd: 4 would run
    // from -2 to 2 and give five.
    for (int row = -Rows / 2; row <= Rows / 2; ++row) {
        const Vec3 middle{0, ToyBuilder::Skin, CropSize / Rows * float(row)};
        const Vec3 half = AxisX * (CropSize / 2), foot = AxisZ * 0.65f, ridge = middle + AxisY * 0.35f;
        if (!toy.Fine()) {
            toy.Tile(middle, {CropSize, 2 * foot.z}, plants);
            continue;
        }
        toy.Quad(middle - foot - half, ridge - half, ridge + half, middle - foot + half, plants);
        toy.Quad(ridge - half, middle + foot - half, middle + foot + half, ridge + half, plants);
    }
}

void HayBale(ToyBuilder& toy, Variant) {
    if (toy.Fine()) toy.Rod({-0.7f, 0.6f, 0}, {0.7f, 0.6f, 0}, 0.7f, Color::Hex(0xF2CF63));
}

void Sheep(ToyBuilder& toy, Variant) {
    if (!toy.Fine()) return;
    toy.Within({.Scale = {1, 1, 1.35f}}, [&] { toy.Blob({0, 0.15f, 0}, 0.62f, 0.95f, White, 5); });
    toy.Block({0, 0.5f, -0.9f}, {0.42f, 0.42f, 0.5f}, Charcoal);
}

// PropMesh searches by kind, so the order here is free, but a kind that is in neither this table
// nor the settlement one makes it throw.
constexpr PropDesign Designs[] = {
    {Prop::Tree, Tree},
    {Prop::BlossomTree, BlossomTree},
    {Prop::Pine, Pine},
    {Prop::Poplar, Poplar},
    {Prop::Palm, Palm},
    {Prop::Bush, Bush},
    {Prop::Flowers, Flowers},
    {Prop::Rock, Rock},
    {Prop::DesertRock, DesertRock},
    {Prop::Cactus, Cactus},
    {Prop::DryBush, DryBush},
    {Prop::Dune, Dune},
    {Prop::Mesa, Mesa},
    {Prop::Pond, Pond},
    {Prop::Oasis, Oasis},
    {Prop::Crop, Crop},
    {Prop::HayBale, HayBale},
    {Prop::Sheep, Sheep},
};

}  // namespace

std::span<const PropDesign> NatureDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

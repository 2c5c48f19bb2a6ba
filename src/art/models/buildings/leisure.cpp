// Places to go out to.
#include "art/models/buildings/parts.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

void DrawCup(ToyBuilder& toy, Vec3 base, float scale) {
    toy.Within({.At = base, .Scale = Vec3(scale)}, [&] {
        // The saucer starts 0.2 below the base, which sinks it into the roof and leaves no gap
        // under its edge.
        toy.Turned({}, {{1.7f, -0.2f}, {2, 0.2f}}, White, 12);
        toy.Turned({}, {{0.8f, 0.2f}, {1.25f, 0.9f}, {1.35f, 1.9f}}, White, 12);
        // The discs lie 0.03 and 0.06 above the cup's rim at 1.9, so that no two surfaces share a
        // height.
        toy.Disc({0, 1.93f, 0}, 1.12f, Color::Hex(0x7A4526), 12).Disc({0, 1.96f, 0}, 0.4f, Cream, 6);
        toy.Block({1.6f, 1.4f, 0}, {0.8f, 0.28f, 0.4f}, White);
        toy.Detail({1.86f, 0.7f, 0}, {0.28f, 0.7f, 0.4f}, White);
    });
}

void Cafe(ToyBuilder& toy, int level) {
    const Color mint = Color::Hex(0x2FB89A);
    const float width = 4.5f + 2.5f * float(level);
    Pave(toy, {0, -3.2f}, {width + 0.6f, 6}, Wood);
    Vec3 top = Wing{{0, 3}, {width, 6}, level == 1 ? 1 : 2}.Draw(toy, Cream, mint);
    toy.Awning({0, 2.2f, 0}, {width, 1.7f}, Coral);
    if (level == 3) {
        // These parasols need the lower roof's `top`, so they come before the upper storey
        // replaces it. At x 4.5 with a rim of 1.15 they reach in to 3.35, clear of that storey's
        // half width of 3.
        toy.BothSides([&] { DrawParasol(toy, top + Vec3{4.5f, -0.2f, -1}, Gold); });
        top = Wing{{0, 3.3f}, {6, 5}, 1, top.y - 0.2f}.Draw(toy, Coral, mint, Cream);
    }
    DrawCup(toy, top, 0.85f + 0.15f * float(level));
    for (int table = 0; table <= level; ++table) {
        // There is one table more than the level, 3 apart and centred: level 2 gives x -3, 0 and
        // 3. Dividing as float keeps the half steps, such as -1.5 and 1.5 at level 1.
        DrawParasol(toy, {3 * (float(table) - float(level) / 2), 0, -4.2f}, table % 2 ? mint : Coral);
    }
    // Only the level 1 front, 7 wide, leaves room here; at level 3 the wing reaches x 6 and would
    // swallow the trees.
    if (level == 1) toy.BothSides([&] { Plant(toy, Prop::Tree, {5.2f, 3.5f}); });
}

void DrawCocktail(ToyBuilder& toy, Vec3 base, float scale) {
    toy.Within({.At = base, .Scale = Vec3(scale)}, [&] {
        toy.Turned({}, {{1, -0.2f}, {0.16f, 0.3f}, {0.16f, 1.7f}}, White, 8);
        // The bowl begins at 1.6 with the stem's own radius, 0.1 below the stem's end, so the two
        // join without a break.
        toy.Turned({}, {{0.16f, 1.6f}, {1.6f, 3.5f}}, Sky.Lighter(0.5f), 10);
        toy.Disc({0, 3.53f, 0}, 1.35f, Pink, 10).Sphere({-0.45f, 3.6f, -0.2f}, 0.36f, Lime, 5);
        toy.Rod({0.3f, 3.4f, 0}, {1.3f, 4.8f, 0.4f}, 0.11f, Yellow, 4);
    });
}

void Bar(ToyBuilder& toy, int level) {
    const Color walls = Color::Hex(0x6743B8), roof = Color::Hex(0x3A2C78);
    const float width = 5 + 2.4f * float(level);
    const Wing hall{{0, 3}, {width, 6}, level};
    const Vec3 top = hall.Draw(toy, walls, roof, Yellow);
    for (int floor = 1; floor <= level; ++floor) {
        // Each band stands out 0.15 from the walls all round, just below the top of its floor;
        // flush with the walls it would not show.
        toy.Block({0, FloorHeight * float(floor) - 0.2f, 3}, {width + 0.3f, 0.24f, 6.3f}, floor % 2 ? Pink : Teal);
    }
    DrawCocktail(toy, top, 0.85f + 0.15f * float(level));
    if (level == 3) toy.BothSides([&] { DrawStar(toy, top + AxisX * 4.2f, 1.3f, Teal); });

    constexpr std::array Lights{Pink, Yellow, Teal, Purple, White};
    constexpr int Rows = 3;
    const int columns = 1 + 2 * level;
    for (int i = 0; i < columns * Rows; ++i) {
        // Both divisions are of whole numbers. `columns` is odd, so level 1 gives columns -1, 0
        // and 1, evenly about the centre; an even count would shift the floor to one side.
        const Vec2 cell(i / Rows - columns / 2, i % Rows);
        // Steps of 2 through five colours keep neighbours apart: the next tile in a column moves
        // on by 2 and the same tile in the next column by 6, which is 1 after the wrap. Tiles of
        // 1.4 on a pitch of 1.5 leave thin gaps.
        Pave(toy, cell * 1.5f - Vec2{0, 5}, Vec2(1.4f), Lights[i * 2 % Lights.size()]);
    }
    toy.BothSides([&] { toy.Block({width / 2 - 0.2f, 0, -1.2f}, {1, 1.7f, 1}, Charcoal, Slate); });
}

void Stadium(ToyBuilder& toy, int level) {
    const int sides = toy.Fine() ? 16 : 10;
    auto ring = [&](float radius, float y) {
        auto points = MeshBuilder::Ring(AxisY * y, radius, sides);
        // Makes an oval whose half depth is the radius less 0.7, whatever the radius is. A ring of
        // 4.3 is thus 3.6 deep, and a wider ring grows by the same amount along both axes, so the
        // stands keep an even width.
        for (Vec3& point : points) point.z *= 1 - 0.7f / radius;
        return points;
    };
    toy.Face(ring(4.6f, 0.04f), level == 1 ? Lawn : Brick);
    DrawPitch(toy, AxisY * 0.05f, {6, 3.8f}, Green);

    float radius = 4.3f, height = 0.6f;
    toy.Loft(ring(radius, height), ring(radius, 0), White);
    for (int tier = 0; tier < level; ++tier) {
        const float depth = level == 1 ? 1.4f : 2.2f / float(level), rise = 1.2f;
        // `front` must be taken before `back`, whose arguments move `radius` and `height` on to
        // the next tier. Level 1 ends at radius 5.7 and height 1.8; level 3 ends at about 6.5 and
        // 4.2.
        const auto front = ring(radius, height), back = ring(radius += depth, height += rise);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            toy.Quad(back[i], back[next], front[next], front[i], (i / 2 + tier) % 2 ? Blue : tier == 1 ? Gold : Red);
        }
    }
    // After the loop `radius` and `height` describe the back of the top tier. The wall leans out
    // from there, the next loft closes the gap between the two, and the level 3 roof reaches 6.9,
    // just within the plot's half side of 7.
    toy.Loft(ring(radius - 0.3f, 0), ring(radius + 0.3f, height), level == 3 ? Blue : White);
    toy.Loft(ring(radius + 0.3f, height), ring(radius, height), White);
    if (level == 3) toy.Loft(ring(radius + 0.4f, height + 0.7f), ring(radius - 0.8f, height + 1.3f), White);

    for (Vec3 corner : MeshBuilder::Ring({}, 8, 4)) {
        if (level == 1) {
            DrawFlag(toy, corner * 0.9f, 3.5f, Red);
            continue;
        }
        toy.Detail(corner, {0.3f, height + 3, 0.3f}, Steel);
        toy.Block(corner + AxisY * (height + 3), {1.5f, 0.8f, 1}, Slate, Lamplight);
    }
}

void SportCenter(ToyBuilder& toy, int level) {
    constexpr int Ribs = 5;
    const float length = level == 1 ? 8 : 12.4f, walls = FloorHeight * (level == 3 ? 2 : 1);
    const Vec3 base{0, 0, 3.4f}, size{length, walls + 0.4f, 5.6f};
    toy.Block(base, size, White);
    toy.Windows(base, size, level == 3 ? 2 : 1, {1, 1});
    constexpr int MiddleRib = Ribs / 2;  // of an odd number, so that the ribs sit evenly about the centre
    for (int rib = 0; rib < Ribs; ++rib) {
        toy.Within({.At = base + Vec3{length / Ribs * float(rib - MiddleRib), size.y, 0}, .Scale = {1, 1.1f, 1}}, [&] {
            // The profile spans 6 over a hall 5.6 deep, so the roof overhangs by 0.2 at front and
            // back. Each rib is a fifth of the length, and together they cover the hall from end
            // to end.
            toy.Extrude({{-3, 0}, {-2.1f, 1.1f}, {-0.8f, 1.7f}, {0.8f, 1.7f}, {2.1f, 1.1f}, {3, 0}}, length / Ribs,
                        rib % 2 ? White : Blue);
        });
    }
    if (level >= 2) {
        const float radius = 0.5f * float(level) + 0.2f;
        // The ball's lowest point is 1.6 above the walls while the arch peaks at 1.87, so it sits
        // a little way into the roof.
        toy.Sphere(base + AxisY * (size.y + 1.6f + radius), radius, Orange, toy.Fine() ? 8 : 5);
    }
    DrawPitch(toy, {level == 1 ? 0 : -2.7f, 0, -3.2f}, {7, 4.8f}, Orange);
    if (level == 1) return toy.BothSides([&] { Plant(toy, Prop::Poplar, {5.3f, -3}); });
    if (level == 2) return DrawPitch(toy, {3.8f, 0, -3.2f}, {4.6f, 3.2f}, Green);
    DrawPool(toy, {3.8f, 0, -3.2f}, {4.8f, 5.6f});
    // The lanes lie at 0.32, above the water that DrawPool puts just over its rim of 0.25.
    for (float x : {2.8f, 3.8f, 4.8f}) toy.Tile({x, 0.32f, -3.2f}, {0.12f, 4.8f}, White);
}

// Each tier is 2.9 high, 2.1 of wall and 0.8 of eaves, and has 0.72 of the plan below it. The
// eaves taper to exactly the next tier's plan, so both uses of 0.72 must change together.
void DrawPagoda(ToyBuilder& toy, Vec3 base, Vec2 plan, int tiers) {
    const Color tiles = Color::Hex(0x2FA79B);
    for (int tier = 0; tier < tiers; ++tier, plan *= 0.72f) {
        const Vec3 size{plan.x, FloorHeight, plan.y};
        toy.Block(base, size, Red.Darker(0.1f));
        toy.Windows(base, size, 1, {3, 2}, Cream);
        base.y += size.y;
        toy.Taper(base, plan + 1.7f, plan * 0.72f, 0.8f, tiles);
        base.y += 0.8f;
    }
    // `plan` has already shrunk once more after the last tier, and must still exceed 0.7 here. The
    // small pagoda of 2.2 comes to about 1.58, which leaves a roof 0.88 wide.
    toy.HipRoof(base, {plan.x - 0.7f, 1.3f, plan.y - 0.7f}, tiles.Lighter(0.12f));
    toy.Blob(base + AxisY, 0.45f, 1.1f, Gold);
}

void DrawHotSpring(ToyBuilder& toy, Vec3 at, float radius) {
    toy.Turned(at, {{radius + 0.2f, 0}, {radius, 0.45f}}, Stone, 9);
    toy.Disc(at + AxisY * 0.48f, radius - 0.4f, Color::Hex(0x6FE3E6), 9);
    if (toy.Fine()) toy.Blob(at + Vec3{0.3f, 1, 0.3f}, 0.5f, 0.6f, White, 5);
}

void Spa(ToyBuilder& toy, int level) {
    Pave(toy, {}, Vec2(12.6f), Lawn.Lighter(0.15f));
    DrawPagoda(toy, {-1.9f, 0, 2.6f}, Vec2{5.2f, 4.2f} + 0.6f * float(level), level);
    DrawHotSpring(toy, {-2.8f, 0, -3.8f}, 2.3f);
    Plant(toy, Prop::BlossomTree, {4.6f, 4.4f}, 0.9f);
    // Level 1 ends with a rock; higher levels use that side of the garden for a second spring and
    // more.
    if (level == 1) return Plant(toy, Prop::Rock, {3.4f, -3.4f}, 1);
    DrawHotSpring(toy, {1.3f, 0, -2.6f}, 1.7f);
    Plant(toy, Prop::BlossomTree, {4.8f, 0.6f});
    if (level == 3) DrawPagoda(toy, {4.6f, 0, -4.5f}, {2.2f, 2.2f}, 1);
}

// FindBuilding matches these names exactly, capitals included. A drawing function is reached only
// through its row here.
constexpr BuildingDesign Designs[] = {
    {Building::Cafe, "Cafe", Cafe},
    {Building::Bar, "Bar", Bar},
    {Building::Stadium, "Stadium", Stadium},
    {Building::SportCenter, "SportCenter", SportCenter},
    {Building::Spa, "Spa", Spa},
};

}  // namespace

std::span<const BuildingDesign> LeisureDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

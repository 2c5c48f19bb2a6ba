// Places to live and to stay.
#include "art/models/buildings/parts.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

// Balconies and awning are measured from y 0, not from the wing's Ground, so the wing has to stand
// on the ground, as the ones passed below do.
void DrawTenement(ToyBuilder& toy, const Wing& wing, Color walls, Color roof) {
    const Vec3 top = wing.Draw(toy, walls, roof, Lamplight);
    toy.GableRoof(top, {wing.Plan.x, 1.9f, wing.Plan.y}, roof, walls);
    toy.Detail(top + Vec3{1, 0.6f, 1}, {0.8f, 1.7f, 0.8f}, Cream);
    // Counting from 1 leaves the ground floor without a balcony. The balcony is 0.8 deep and
    // centred 0.4 before the wall, so its back edge just touches the wall.
    for (int floor = 1; floor < wing.Floors; ++floor) {
        const Vec3 balcony{wing.At.x, FloorHeight * float(floor), wing.At.y - wing.Plan.y / 2 - 0.4f};
        toy.Detail(balcony, {wing.Plan.x * 0.6f, 0.55f, 0.8f}, White);
    }
    toy.Awning({wing.At.x, 1.9f, wing.At.y - wing.Plan.y / 2}, {2.2f, 1.4f}, roof);
}

void Apartment(ToyBuilder& toy, int level) {
    Pave(toy, {}, Vec2(12.6f), Lawn);
    // Layer 1 lifts the path over the lawn, which lies at layer 0.
    Pave(toy, {0.9f, -3}, {1.6f, 6.6f}, Paving, 1);
    DrawTenement(toy, {{level == 1 ? 0.9f : -2.9f, 2.6f}, {6, 6}, level + 1}, Coral, Navy.Lighter(0.2f));
    // The floors come to 2 at level 2 and 5 at level 3, where the whole-number division adds one.
    // This block starts at x 0.3 and the first one, moved aside from level 2 on, ends at 0.1.
    if (level >= 2) DrawTenement(toy, {{3.1f, 3}, {5.6f, 5.6f}, 2 * level - 2 + level / 3}, Gold, Red);
    if (level == 3) DrawTenement(toy, {{-3.3f, -3.1f}, {5, 3.8f}, 2}, Teal, Orange);
    // The third block covers this spot at level 3.
    if (level < 3) Plant(toy, Prop::Tree, {-4, -3.8f}, 0.85f);
    Plant(toy, Prop::BlossomTree, {4.3f, -4});
}

void Hotel(ToyBuilder& toy, int level) {
    const Color walls = Color::Hex(0xFFE2B0), roof = Color::Hex(0xC2364F);
    Vec3 top = Wing{{0, 3.2f}, {level == 1 ? 9.0f : 12.4f, 5.6f}, level + 1}.Draw(toy, walls, roof);
    // The tower adds 1 floor at level 2 and 3 at level 3, and starts 0.2 below the lower roof's
    // top so that no seam shows.
    if (level >= 2) top = Wing{{0, 3.2f}, {6.4f, 4.8f}, 2 * level - 3, top.y - 0.2f}.Draw(toy, walls, roof);
    for (int star = 0; star < level; ++star) {
        const float x = float(2 * star + 1 - level);
        // The stars are centred and just clear each other: at level 2 they stand at -1.4 and 1.4
        // with radius 1.36, at level 3 at -2, 0 and 2 with radius 0.99.
        DrawStar(toy, top + AxisX * x * (level == 2 ? 1.4f : 1), 2.1f - 0.37f * float(level), Gold);
    }
    Pave(toy, {0, -3.2f}, {1.8f, 7}, Red);
    toy.Awning({0, 2.5f, 0.4f}, {3.4f, 2.4f}, roof);
    Plant(toy, Prop::Palm, {-5, -4.8f}, 0.8f);
    if (level == 1) return Plant(toy, Prop::Palm, {4, -3.8f}, 0.8f);
    DrawPool(toy, {4, 0, -3.3f}, {4.4f, 5.4f});
    if (level == 2) return DrawParasol(toy, {-3.3f, 0, -2.2f}, roof);
    const Vec3 terrace = Wing{{-4.1f, -1.5f}, {4.2f, 3.8f}, 2}.Draw(toy, walls, Lawn);
    DrawParasol(toy, terrace, roof);
    toy.BothSides([&] {
        // The height of 8.6 is fixed by hand for level 3, whose four lower floors end at 8.7, so
        // the domes sink in by 0.1. A change to FloorHeight or to that wing's floors must be
        // carried over here.
        toy.Turned({4.8f, 8.6f, 3.2f}, {{1.3f, 0}, {1.25f, 0.9f}, {0.7f, 1.7f}, {0, 2.4f}}, Gold, 8);
    });
}

void Residence(ToyBuilder& toy, int level) {
    const Color glass = Color::Hex(0x3D9BE0);
    Pave(toy, {}, Vec2(12.6f), Lawn);
    DrawPool(toy, {2.4f, 0, -4.2f}, {7, 3.4f});
    Plant(toy, Prop::Palm, {-4.6f, -4.4f}, 0.9f);

    // Terraces step back and up, to one side.
    Vec3 top;
    for (int step = 0; step <= level; ++step) {
        const float inset = float(step) * (level == 1 ? 2.2f : 1.1f);
        const Vec2 plan{11.4f - 2 * inset, 7.6f - inset};
        // The shift in x nearly cancels the narrowing on the right and adds to it on the left.
        // With an inset of 1.1 the right edge moves by only 0.22 but the left by 1.98, which frees
        // the strip where the tree goes.
        const Wing terrace{{inset * 0.8f, 2 + inset * 0.4f}, plan, step == 0 || level == 1 ? 1 : 2, top.y - 0.2f};
        top = terrace.Draw(toy, White, step == level ? Navy.Lighter(0.25f) : step % 2 ? Wood : Lawn, glass);
        // `step` still has a terrace above it here, so the tree stands 1.1 in from the left edge,
        // on the part that the next terrace leaves open.
        if (step < level) toy.Put(PropMesh(Prop::BlossomTree, step), top - Vec3{plan.x / 2 - 1.1f, 0.2f, 1}, 0, 0.5f);
    }
    // Levels 1 and 2 end with a pool on the top roof. Level 3 gets two discs instead, the upper
    // one smaller so that a gold rim of 0.4 shows.
    if (level < 3) return DrawPool(toy, top - AxisY * 0.1f, {3.8f, 2.8f});
    toy.Disc(top + AxisY * 0.1f, 2.5f, Gold, 12).Disc(top + AxisY * 0.14f, 2.1f, Navy, 12);
    DrawStar(toy, top, 1.5f, Gold);
}

constexpr BuildingDesign Designs[] = {
    {Building::Apartment, "Apartment", Apartment},
    {Building::Hotel, "Hotel", Hotel},
    {Building::Residence, "Residence", Residence},
};

}  // namespace

std::span<const BuildingDesign> LodgingDesigns() {
    return Designs;
}

}  // namespace tolltown::Models

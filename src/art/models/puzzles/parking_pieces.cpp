/*
 * Turns model, type and theme numbers into the meshes of the parking puzzle, and supplies colours
 * and ribbon channels for its ground and roads. Cars come from the CarShapes table and a length.
 * Scenery maps ranges of type numbers to small drawing helpers and shared props, partly coloured
 * by ThemeLooks. Table rows and case labels cannot be reordered without changing what a number
 * shows. Meshes with parameters are cached under them, so what a builder captures has to be part
 * of its key. Flat pieces lie a few hundredths apart in height, because surfaces at one height
 * would flicker.
 */
#include "art/models/puzzles/parking_pieces.h"

#include "art/models/props.h"
#include "art/models/puzzles/town.h"
#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

using namespace Paint;

constexpr float CarWidth = 1.56f;

/// The shapes of the fifteen cars: drifters, jeeps, a van and the "WXL" family.
struct ParkingCarShape {
    Color Body;
    Color Roof;
    float CabinBack;  ///< Shares of the half length.
    float CabinFront;
    float Top;
    int Windows;
    enum Extra { None, Wing, Rack, Stripe, Lamp } Feature;
};

// The row is the model number, so a car added in the middle would change the look of those after
// it.
constexpr std::array<ParkingCarShape, ParkingCarCount> CarShapes{{
    {Blue, White, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Wing},
    {Yellow, Charcoal, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Wing},
    {Orange, White, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Stripe},
    {Steel, Red, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Wing},
    {Red, White, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Stripe},
    {Green, White, -0.62f, 0.45f, 0.82f, 1, ParkingCarShape::Wing},
    {Lime, Cream, -0.85f, 0.5f, 1.05f, 3, ParkingCarShape::Rack},
    {Sky, Cream, -0.85f, 0.5f, 1.05f, 3, ParkingCarShape::Rack},
    {Gold, White, -0.92f, 0.72f, 1.05f, 4, ParkingCarShape::Stripe},
    {Coral, White, -0.7f, 0.5f, 0.9f, 2, ParkingCarShape::None},
    {Purple, White, -0.72f, 0.42f, 0.9f, 2, ParkingCarShape::Stripe},
    {Teal, White, -0.7f, 0.55f, 0.9f, 2, ParkingCarShape::None},
    {Pink, White, -0.66f, 0.5f, 0.9f, 2, ParkingCarShape::Lamp},
    {Navy, Silver, -0.9f, 0.7f, 1.1f, 4, ParkingCarShape::Rack},
    {White, Red, -0.9f, 0.75f, 1.1f, 4, ParkingCarShape::Lamp},
}};

// The backrest is on the +z side, so a sitter looks toward -z. The shelter in Scenery relies on
// that for the place of its glass.
void Bench(ToyBuilder& toy) {
    toy.Block({0, 0.38f, 0}, {1.5f, 0.1f, 0.45f}, Wood);
    toy.Block({0, 0.5f, 0.2f}, {1.5f, 0.35f, 0.08f}, Wood);
    for (float x : {-0.6f, 0.6f}) toy.Block({x, 0, 0}, {0.1f, 0.38f, 0.4f}, Charcoal);
}

void Building(ToyBuilder& toy, Vec3 size, Color walls, Color roof, int floors, int style) {
    toy.Storeys({}, size, walls, roof);
    // One window for about 1.4 of wall, but at least two: a wall of 4.6 gets three and one of 2.2
    // gets two.
    toy.Windows({}, size, floors, {std::max(2, ToInt(size.x / 1.4f)), std::max(2, ToInt(size.z / 1.4f))});
    if (style == 1) toy.Awning({0, 1.3f, -size.z / 2}, {size.x * 0.8f, 0.6f}, Red);
    if (style == 2) toy.Block({0, size.y, 0}, {size.x * 0.4f, 0.6f, size.z * 0.4f}, Silver);
    if (style == 3) toy.Block({0, 0, -size.z / 2 - 0.05f}, {size.x * 0.35f, 1.3f, 0.1f}, Wood);
}

void Bank(ToyBuilder& toy, Color walls, Color roof) {
    toy.Block({0, 0, 0}, {5.2f, 0.3f, 4}, Stone);
    toy.Block({0, 0.3f, 0.3f}, {4.6f, 2.8f, 3.2f}, walls);
    // Five columns, from -1.9 to 1.9, reach from the step at 0.3 to the top of the walls at 3.1.
    // The limit is a little past the last one, so that rounding in the sum cannot drop it.
    for (float x = -1.9f; x <= 1.95f; x += 0.95f) toy.Rod({x, 0.3f, -1.45f}, {x, 3.1f, -1.45f}, 0.18f, White, 8);
    toy.Prism({{-2.6f, -1.7f}, {2.6f, -1.7f}, {0, -1.7f}}, 3.1f, 3.2f, roof, roof);
    toy.GableRoof({0, 3.1f, 0}, {5, 0.9f, 3.6f}, roof, walls);
}

void GasStation(ToyBuilder& toy, Color tint) {
    toy.Block({0, 0, 1.2f}, {3, 1.8f, 1.8f}, White, tint);
    for (float x : {-1.6f, 1.6f}) toy.Rod({x, 0, -1}, {x, 2.4f, -1}, 0.2f, Silver, 6);
    toy.Block({0, 2.4f, -1}, {4.2f, 0.3f, 2.4f}, tint);
    for (float x : {-0.6f, 0.6f}) toy.Block({x, 0, -1}, {0.4f, 1, 0.3f}, Red);
}

void Pyramid(ToyBuilder& toy) {
    toy.Taper({}, {3.6f, 3.6f}, {0.15f, 0.15f}, 2.6f, Color::Hex(0xE2B86C));
}

void Animal(ToyBuilder& toy, float size, Color body, Color head) {
    // The measures follow from `size`: at 1.4 the legs are 0.7 high, and the body starts just
    // there. The head points to +z.
    toy.Block({0, size * 0.5f, 0}, {size * 0.7f, size * 0.55f, size * 1.2f}, body);
    toy.Block({0, size * 0.75f, size * 0.7f}, {size * 0.45f, size * 0.45f, size * 0.45f}, head);
    for (float x : {-0.2f, 0.2f})
        for (float z : {-0.4f, 0.4f})
            toy.Block({x * size, 0, z * size}, {size * 0.12f, size * 0.5f, size * 0.12f}, Charcoal);
}

void Fence(ToyBuilder& toy, float length, Color post, Color rail) {
    // Posts stand 1.2 apart, counted from the -x end. A length that is a multiple of that gets one
    // at both ends: 2.4 has them at -1.2, 0 and 1.2. The extra 0.01 keeps the last one in spite of
    // rounding.
    for (float x = -length / 2; x <= length / 2 + 0.01f; x += 1.2f) toy.Block({x, 0, 0}, {0.18f, 0.9f, 0.18f}, post);
    for (float y : {0.35f, 0.7f}) toy.Block({0, y, 0}, {length, 0.12f, 0.08f}, rail);
}

void Hedge(ToyBuilder& toy, float length, Color leaves) {
    toy.Block({}, {length, 0.9f, 0.9f}, leaves.Darker(0.1f), leaves);
}

/// The walls and the roof of the buildings of each theme.
struct ThemeLook {
    Color Walls;
    Color Roof;
    Color Accent;
};

constexpr std::array<ThemeLook, ParkingThemeCount> ThemeLooks{{
    {Cream, Brick, Blue},
    {Color::Hex(0xFFE3EC), Color::Hex(0xE8688F), Pink},
    {Silver, Slate, Teal},
    {Color::Hex(0xF4E1C1), Color::Hex(0xB5533C), Green},
    {White, Color::Hex(0x5E7FA8), Sky},
    {Color::Hex(0xE9C98F), Color::Hex(0xC0824A), Orange},
}};

// Draws one piece around the origin. Types 0 to 69 have a meaning, and a number outside them
// leaves the mesh empty without an error.
void Scenery(ToyBuilder& toy, int type, int theme) {
    // Looked up before the type is known, so a theme outside the table throws even where the look
    // goes unused.
    const ThemeLook& look = ThemeLooks.at(theme);
    const auto prop = [&](Prop kind, float scale, int variant = 0) { toy.Put(PropMesh(kind, variant), {}, 0, scale); };
    if (type >= 2 && type <= 10) {
        // The remainders vary width, height, floors and style out of step with one another. Type 7
        // is i = 5: width 3.4 + 2 * 0.6 = 4.6, height 3 + 1 = 4, four floors and an awning.
        const int i = type - 2;
        const std::array<Color, 9> walls{Cream,
                                         Sand,
                                         Silver,
                                         Stone,
                                         Coral.Lighter(0.4f),
                                         Sky.Lighter(0.4f),
                                         Lime.Lighter(0.5f),
                                         Paving,
                                         Gold.Lighter(0.5f)};
        return Building(toy, {3.4f + i % 3 * 0.6f, 3 + static_cast<float>(i % 4), 3.4f}, walls[i], Slate, 2 + i % 3,
                        i % 4);
    }
    if (type >= 19 && type <= 37) {
        const int i = type - 19;
        // These take their look from the type, three types to a theme, and not from `theme`. Type
        // 37 gives 18 / 3 = 6, one past the six looks, so the index is held to the last.
        const ThemeLook& own = ThemeLooks.at(std::min(i / 3, ParkingThemeCount - 1));
        // These three would also fit the rule below, so they have to be picked out first.
        switch (type) {
            case 22: return prop(Prop::Palm, 0.8f);
            case 36: return Building(toy, {4, 6, 3.6f}, own.Walls, own.Roof, 4, 2);
            case 37: return GasStation(toy, own.Accent);
            default: break;
        }
        // In a group of three the first is a bank, the second a tall building and the third a low
        // one: type 19 is a bank, 20 is 4.5 high and 21 is 2.8.
        if (i % 3 == 0) return Bank(toy, own.Walls, own.Roof);
        return Building(toy, {3.6f, i % 3 == 1 ? 4.5f : 2.8f, 3.4f}, own.Walls, own.Roof, i % 3 == 1 ? 3 : 2, i % 4);
    }
    switch (type) {
        case 0: return;  // The exit is built of its own parts.
        case 1: toy.Add(*RoadJoint()); return;
        case 11: return prop(Prop::Tree, 0.55f);
        case 12: return prop(Prop::Poplar, 0.55f);
        case 13:
            toy.Turned({}, {{0.35f, 0}, {0.45f, 0.5f}}, Brick, 8);
            return toy.Blob({0, 0.5f, 0}, 0.45f, 0.45f, Pink);
        case 14: return Bench(toy);
        case 15: return toy.Block({}, {1.6f, 1.3f, 1}, Green.Darker(0.2f), Green);
        case 16: toy.Rod({}, {0, 0.9f, 0}, 0.08f, Charcoal); return toy.Block({0, 0.9f, 0}, {0.45f, 0.5f, 0.6f}, Blue);
        case 17: return toy.Turned({}, {{0.3f, 0}, {0.32f, 0.8f}, {0.1f, 0.9f}}, Slate, 10);
        case 18:
            toy.Block({0, 2.2f, 0}, {2.6f, 0.14f, 1.2f}, look.Accent);
            for (float x : {-1.2f, 1.2f}) toy.Block({x, 0, 0.45f}, {0.1f, 2.2f, 0.1f}, Silver);
            toy.Pane({0, 1.2f, 0.5f}, {2.4f, 1.6f}, AxisZ, Glass);
            return Bench(toy);
        case 38: return prop(Prop::Cactus, 0.7f);
        case 39: return toy.Blob({}, 1.1f, 0.5f, Sand.Darker(0.1f), 5);
        case 40: return prop(Prop::Adobe, 0.6f);
        case 41: return prop(Prop::Palm, 0.8f, 1);
        case 42: return Pyramid(toy);
        case 51: return toy.Tile({0, 0.02f, 0}, {0.14f, 1}, White);
        case 52:
        case 53:
            for (int stripe = 0; stripe < 5; ++stripe)
                toy.Tile({-0.8f + 0.4f * static_cast<float>(stripe), 0.02f, 0}, {0.22f, 2}, White);
            return;
        case 54: return prop(Prop::DesertRock, 0.7f);
        case 55: return prop(Prop::Palm, 0.7f, 2);
        case 56:
        // The type serves as the variant, which repeats after 8, so 56 gives bush 0 and 61 gives
        // bush 5.
        case 61: return prop(Prop::Bush, 0.5f, type);
        case 59: return Animal(toy, 0.6f, White, Red);
        case 60: return Animal(toy, 1.4f, White, Charcoal);
        default: break;
    }
    // Ground lies at -0.06, the grey and brown tiles at -0.03 and the white markings at 0.02, so
    // that they can overlap without sharing a height. Types 43 to 47 are the grounds of themes 0
    // to 4.
    if (type >= 43 && type <= 47) return toy.Tile({0, -0.06f, 0}, {1, 1}, ThemeGround(type - 43));
    if (type == 58) return toy.Tile({0, -0.06f, 0}, {1, 1}, Lawn);
    if (type >= 48 && type <= 50) return toy.Tile({0, -0.03f, 0}, {1, 1}, Color::Hex(0x8A93A3));
    if (type == 57) return toy.Tile({0, -0.03f, 0}, {1, 1}, Color::Hex(0xA38E6A));
    if (type >= 62 && type <= 69) {
        const bool fence = (type - 62) % 2 == 0;
        return fence ? Fence(toy, 4, White, look.Walls) : Hedge(toy, 4, Leaves);
    }
}

}  // namespace

Color ParkingCarColor(int model) {
    return CarShapes.at(model).Body;
}

MeshRef ParkingCar(int model, float length) {
    // The length enters the key in hundredths, so 3.3 becomes 330, and lengths that fall on the
    // same number share the mesh that was built first.
    return Cached(std::pair{model, ToInt(length * 100)}, [&](ToyBuilder& toy) {
        const ParkingCarShape& shape = CarShapes.at(model);
        const float half = length / 2;
        const Hull hull{.Tail = -half, .Nose = half, .Width = CarWidth, .Top = shape.Top};
        hull.Draw(toy, shape.Body);
        // Shares turn into distances here: model 0 at length 3.3 has a half of 1.65 and a cabin
        // from -0.62 * 1.65 = -1.02 to 0.45 * 1.65 = 0.74. It stands on the hull's top.
        const Cabin cabin{
            shape.CabinBack * half, shape.CabinFront * half, CarWidth - 0.16f, shape.Top, 0.5f, 0.3f, 0.4f,
            shape.Windows};
        cabin.Draw(toy, shape.Body, shape.Roof);
        // Axles keep 0.75 from both ends whatever the length: they lie 0.9 from the middle at 3.3
        // and 1.8 at 5.1. A car has to be longer than 1.5, or the axles would meet.
        const float axle = half - 0.75f;
        Wheels{.Track = CarWidth + 0.1f}.Draw(toy, {-axle, axle});
        switch (shape.Feature) {
            case ParkingCarShape::Wing:
                DrawWing(toy, {0, shape.Top, -half + 0.2f}, CarWidth - 0.1f, 0.22f, Charcoal);
                break;
            case ParkingCarShape::Rack:
                toy.Block(cabin.RoofTop(), {0.9f, 0.18f, cabin.RoofSize().y * 0.7f}, Charcoal);
                break;
            case ParkingCarShape::Stripe: hull.Stripe(toy, 0, 0.32f, shape.Roof); break;
            case ParkingCarShape::Lamp: toy.Block(cabin.RoofTop(), {0.6f, 0.2f, 0.3f}, Gold); break;
            case ParkingCarShape::None: break;
        }
    });
}

MeshRef ParkingObstacle(int model) {
    return Cached(model, [&](ToyBuilder& toy) {
        switch (model) {
            case 0:  // A tall pylon.
                toy.Block({}, {0.9f, 0.1f, 0.9f}, Charcoal);
                toy.Cone({0, 0.1f, 0}, 0.38f, 1.2f, Orange, 8, 0.08f);
                toy.Cylinder({0, 0.55f, 0}, 0.27f, 0.18f, White, 8);
                return;
            case 1:  // A striped board across the way.
                for (float x : {-0.7f, 0.7f}) toy.Block({x, 0, 0}, {0.12f, 0.9f, 0.3f}, Slate);
                toy.Block({0, 0.5f, 0}, {1.6f, 0.4f, 0.16f}, White);
                // Four stripes, at -0.6, -0.2, 0.2 and 0.6. They are thicker than the board and
                // set 0.01 forward, so they stand out 0.02 at the front.
                for (float x = -0.6f; x <= 0.61f; x += 0.4f) toy.Block({x, 0.5f, -0.01f}, {0.18f, 0.4f, 0.18f}, Red);
                return;
            case 2:
                toy.Cylinder({}, 0.42f, 1, Green, 10);
                toy.Cylinder({0, 1, 0}, 0.46f, 0.12f, Green.Darker(0.25f), 10);
                return;
            case 3:
                toy.Block({}, {0.9f, 1.05f, 0.8f}, Slate);
                toy.Block({0, 1.05f, 0}, {0.95f, 0.12f, 0.85f}, Blue);
                return;
            case 4:
                toy.Turned({}, {{0.3f, 0}, {0.25f, 0.7f}, {0.28f, 0.75f}, {0.05f, 1}}, Red, 10);
                toy.Rod({-0.4f, 0.5f, 0}, {0.4f, 0.5f, 0}, 0.1f, Red.Darker(0.2f), 6);
                return;
            case 5:  // The bollard's sleeve; its post is BollardPost().
                toy.Cylinder({}, 0.55f, 0.08f, Charcoal, 12);
                return;
            // Unlike the cars, obstacles accept a number that has no row or case of its own, and
            // it becomes this flower pot.
            default:
                toy.Turned({}, {{0.35f, 0}, {0.5f, 0.55f}}, Brick, 8);
                toy.Blob({0, 0.55f, 0}, 0.5f, 0.5f, Leaves);
                for (float x : {-0.2f, 0.2f}) toy.Blob({x, 0.95f, x}, 0.15f, 0.15f, Pink);
                return;
        }
    });
}

MeshRef BollardPost() {
    return Cached([](ToyBuilder& toy) {
        toy.Cylinder({}, 0.32f, 1.1f, Yellow, 10);
        for (float y : {0.3f, 0.7f}) toy.Cylinder({0, y, 0}, 0.33f, 0.14f, Charcoal, 10);
    });
}

MeshRef BollardLamp(bool open) {
    return Cached(open, [&](ToyBuilder& toy) { toy.Cylinder({}, 0.18f, 0.08f, open ? Green : Red, 8); });
}

MeshRef ParkingScenery(int type, int theme) {
    return Cached(std::pair{type, theme}, [&](ToyBuilder& toy) { Scenery(toy, type, theme); });
}

MeshRef ExitBooth() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, 0, 0}, {1.4f, 2, 1.4f}, White, Red);
        toy.Windows({}, {1.4f, 2, 1.4f}, 1, {1, 1});
        toy.Block({0, 2, 0}, {1.7f, 0.2f, 1.7f}, Red);
    });
}

MeshRef ExitArm(float length) {
    return Cached(ToInt(length * 100), [&](ToyBuilder& toy) {
        toy.Block({0, -0.2f, 0}, {0.5f, 1.1f, 0.5f}, Slate);
        toy.Block({length / 2, 0.8f, 0}, {length, 0.16f, 0.16f}, White);
        // Stripes start at 0.3 and are 0.7 apart, so an arm of length 3 has four. They are 0.01
        // thicker than the arm, or they would be hidden in it. The arm itself runs from x = 0
        // toward +x.
        for (float x = 0.3f; x < length; x += 0.7f) toy.Block({x, 0.8f, 0}, {0.3f, 0.17f, 0.17f}, Red);
    });
}

MeshRef RoadJoint() {
    return Cached([](ToyBuilder& toy) {
        toy.Tile({0, -0.29f, 0}, {2.2f, 1.2f}, Color::Hex(0x596173));
        for (float x : {-1.15f, 1.15f}) toy.Block({x, -0.4f, 0}, {0.2f, 0.2f, 1.2f}, Color::Hex(0xF2EEE4));
    });
}

MeshRef Pedestrian(int outfit) {
    constexpr std::array<Color, 4> Shirts{Red, Blue, Gold, Purple};
    // The remainder is both the key and the index of the shirt, so outfits 1 and 5 are one mesh. A
    // negative outfit can leave a negative remainder, for which `at` throws.
    return Cached(outfit % 4, [&](ToyBuilder& toy) {
        const Color shirt = Shirts.at(static_cast<std::size_t>(outfit % 4));
        // A warning ring on the ground around the walker, so that the board's one living thing is seen at a glance.
        toy.Cylinder({0, 0.1f, 0}, 0.95f, 0.04f, Red, 16);
        toy.Cylinder({0, 0.11f, 0}, 0.75f, 0.04f, Yellow, 16);
        for (float x : {-0.13f, 0.13f}) toy.Block({x, 0, 0}, {0.18f, 0.7f, 0.22f}, Navy);
        toy.Block({0, 0.7f, 0}, {0.5f, 0.55f, 0.3f}, shirt);
        for (float x : {-0.32f, 0.32f}) toy.Block({x, 0.75f, 0}, {0.13f, 0.5f, 0.15f}, shirt.Darker(0.15f));
        toy.Sphere({0, 1.42f, 0}, 0.2f, Color::Hex(0xF2C49B), 8);
        toy.Block({0, 1.52f, -0.02f}, {0.36f, 0.12f, 0.36f}, Bark);
    });
}

Color ThemeGround(int theme) {
    // Themes past the last town style start again from the first. The number must not be negative,
    // as its remainder would then name no style.
    return TownColor(static_cast<TownStyle>(theme % TownStyleCount));
}

MeshRef ThemeCorner(int theme, int corner) {
    // Just beyond the outer kerb of the road's rounded corner.
    constexpr Vec3 Middle{-2.1f, 0, 2.1f};
    return Cached(std::pair{theme, corner}, [&](ToyBuilder& toy) {
        const ThemeLook& look = ThemeLooks.at(theme);
        // Corner 0 stays at (-2.1, 2.1). Other numbers turn the whole plot half round, to (2.1,
        // -2.1).
        toy.Within({.Turn = {0, corner == 0 ? 0.0f : 180.0f, 0}}, [&] {
            toy.Tile(Middle + AxisY * -0.05f, {2.6f, 2.6f}, Paving);
            toy.Within({.At = Middle}, [&] {
                switch (theme) {
                    case 0: toy.Put(PropMesh(Prop::Fountain), {}, 0, 0.3f); break;
                    case 1: toy.Put(PropMesh(Prop::BlossomTree), {}, 0, 0.45f); break;
                    case 2: Building(toy, {2.2f, 3.5f, 2.2f}, look.Walls, look.Roof, 3, 2); break;
                    case 3: toy.Put(PropMesh(Prop::Windmill), {}, 0, 0.35f); break;
                    case 4: toy.Put(PropMesh(Prop::Pine), {}, 0, 0.55f); break;
                    default: toy.Within({.Scale = Vec3(0.65f)}, [&] { Pyramid(toy); }); break;
                }
            });
            toy.Within({.At = Middle + Vec3{0, 0, -1.25f}}, [&] { Fence(toy, 2.4f, look.Accent, White); });
            toy.Within({.At = Middle + Vec3{1.25f, 0, 0}, .Turn = {0, 90, 0}},
                       [&] { Fence(toy, 2.4f, look.Accent, White); });
        });
    });
}

std::vector<SplineChannel> RingRoadChannels(float length, int dashes) {
    const float half = 1.3f;
    SplineChannel dash = SplineChannel::Ribbon(-0.08f, 0.08f, 0.015f, White);
    // Dashes and gaps share the length evenly, so the pattern closes on itself round a ring: a
    // length of 60 with 10 dashes gives 60 / 20 = 3 for both. A count of zero is treated as one,
    // which avoids a division by zero.
    dash.DashLength = length / static_cast<float>(std::max(dashes, 1) * 2);
    dash.GapLength = dash.DashLength;
    return {SplineChannel::Ribbon(-half, half, 0, Asphalt), SplineChannel::Ribbon(-half - 0.3f, -half, 0.06f, Kerb),
            SplineChannel::Ribbon(half, half + 0.3f, 0.06f, Kerb), dash};
}

std::vector<SplineChannel> FootpathChannels() {
    SplineChannel stripes = SplineChannel::Ribbon(-0.4f, 0.4f, 0.012f, White);
    stripes.DashLength = 0.3f;
    stripes.GapLength = 0.3f;
    return {SplineChannel::Ribbon(-0.45f, 0.45f, 0, Color::Hex(0xD8CFBF)), stripes};
}

MeshRef ParkingDiorama() {
    return Cached([](ToyBuilder& toy) {
        // The top is at -0.1. The asphalt, the lot and its lines follow in steps from -0.05 up to
        // -0.03, and the cars stand at 0.
        toy.Block({0, -1.3f, 0}, {15.2f, 1.2f, 15.2f}, Bark, Lawn);
        toy.Tile({0, -0.05f, 0}, {13.6f, 13.6f}, Asphalt);
        toy.Tile({0, -0.04f, 0}, {9, 9}, Color::Hex(0x8A93A3));
        for (float x = -3.6f; x <= 3.61f; x += 1.8f) toy.Tile({x, -0.03f, 0}, {0.12f, 9}, White);
        toy.Put(ParkingCar(0, 3.3f), {-2.7f, 0, 1.8f});
        toy.Put(ParkingCar(1, 3.3f), {-0.9f, 0, -1.8f}, 180);
        toy.Put(ParkingCar(4, 3.3f), {0.9f, 0, 2.7f}, 90);
        toy.Put(ParkingCar(8, 5.1f), {2.7f, 0, -0.9f});
        toy.Put(ParkingCar(6, 3.3f), {-5.6f, 0, -2}, 0);
        toy.Put(ParkingObstacle(0), {-0.9f, 0, 0.9f});
        toy.Put(PropMesh(Prop::Tree), {6.2f, -0.1f, 6.2f}, 0, 0.5f);
        toy.Put(PropMesh(Prop::Bush), {-6.2f, -0.1f, -6.2f});
    });
}

}  // namespace tolltown::Models

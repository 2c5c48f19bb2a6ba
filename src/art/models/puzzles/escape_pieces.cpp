/*
 * Builds the meshes of the escape puzzle from a table of car shapes and from flat arrows laid over
 * the cars. An arrow starts as a middle line in SpineOf, which DrawArrow widens into polygons
 * twice: a broader dark one, then a white one a skin higher. The diorama puts a car and its arrow
 * down with the same place, turn and scale, which keeps the arrow over its roof. Cars and arrows
 * are cached under their number, so their builders must depend on nothing else that can change.
 */
#include "art/models/puzzles/escape_pieces.h"

#include "art/models/props.h"
#include "art/models/puzzles/town.h"
#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

// Lies above the roof of EscapeCar, so it has to rise if the cabin there grows taller.
constexpr float ArrowLevel = 1.56f;

struct CarShape {
    Color Body;
    float CabinBack;
    float CabinFront;
    float BackRake;
    int Windows;
};

/// A saloon, a van, a coupé, an estate and a hatchback.
constexpr std::array<CarShape, EscapeCarCount> CarShapes{{{Color::Hex(0xFFBE0B), -1.15f, 0.95f, 0.35f, 2},
                                                          {Paint::Green, -1.55f, 1.25f, 0.08f, 3},
                                                          {Paint::Red, -1.3f, 0.7f, 0.6f, 1},
                                                          {Color::Hex(0xFF8420), -1.5f, 0.9f, 0.15f, 3},
                                                          {Paint::Blue, -1.45f, 1.0f, 0.35f, 2}}};

/// The arrow's middle line, in (x, z), from its tail to the base of its head.
std::vector<Vec2> SpineOf(Arrow arrow) {
    std::vector<Vec2> spine{{0, -1.15f}, {0, 0.3f}};
    // Adds an arc that starts at the -x side of `center` and passes over its top, in steps of 22.5
    // degrees. `eighths` counts eighths of a turn: 2 makes four steps and a quarter turn, 4 a half
    // turn.
    const auto bend = [&](Vec2 center, float radius, int eighths) {
        for (int step = 0; step <= eighths * 2; ++step) {
            const float angle = Pi / 8 * static_cast<float>(step);
            spine.push_back(center + radius * Vec2{-std::cos(angle), std::sin(angle)});
        }
    };
    if (arrow == Arrow::Left || arrow == Arrow::Right) {
        spine = {{-0.48f, -1.15f}};
        // Runs from (-0.48, 0.1), straight above the tail, to (-0.03, 0.55), from where the next
        // point leads on level.
        bend({-0.03f, 0.1f}, 0.45f, 2);
        spine.emplace_back(0.18f, 0.55f);
    } else if (arrow == Arrow::LeftU || arrow == Arrow::RightU) {
        spine = {{-0.55f, -1.15f}};
        bend({-0.07f, 0.5f}, 0.48f, 4);
        spine.emplace_back(0.41f, 0);
    }
    for (Vec2& point : spine) {
        // Turns are laid out toward one side and mirrored here. Doing so before the line is
        // widened keeps the winding of the polygons, which mirroring the finished shape would
        // reverse.
        if (arrow == Arrow::Left || arrow == Arrow::LeftU) point.x = -point.x;
        if (arrow == Arrow::Backward) point.y = -point.y;
    }
    return spine;
}

/// `swell` thickens it all round, for the outline.
void DrawArrow(ToyBuilder& toy, const std::vector<Vec2>& spine, float swell, float y, Color color) {
    const float halfWidth = 0.2f + swell;
    const auto rightOf = [](Vec2 along) { return Vec2{along.y, -along.x}; };
    std::vector<Vec2> left, right;
    Vec2 along;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // The direction at a point runs from the point before it to the one after, which joins the
        // bends without gaps. An end point stands in for its missing neighbour, so a spine needs
        // at least two distinct points.
        along = glm::normalize(spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0]);
        const Vec2 point = spine[i] - along * (i == 0 ? swell : 0);
        left.push_back(point - rightOf(along) * halfWidth);
        right.push_back(point + rightOf(along) * halfWidth);
        if (i > 0) toy.Polygon({left[i - 1], left[i], right[i], right[i - 1]}, y, color);
    }
    const bool isStraight = spine.size() == 2;
    // `along` still holds the direction at the last point. With a swell of 0.1 the outline's head
    // starts 0.1 farther back, and its tip lies 0.27 - 0.1 = 0.17 beyond the white one.
    const Vec2 base = spine.back() - along * swell;
    const Vec2 barb = rightOf(along) * ((isStraight ? 0.62f : 0.52f) + swell * 2);
    toy.Polygon({base - barb, base + along * ((isStraight ? 0.9f : 0.72f) + swell * 2.7f), base + barb}, y, color);
}

}  // namespace

MeshRef EscapeCar(int model) {
    return Cached(model, [&](ToyBuilder& toy) {
        const CarShape& shape = CarShapes.at(model);
        Hull{.Tail = -1.65f, .Nose = 1.65f, .Width = 1.9f}.Draw(toy, shape.Body);
        Cabin{shape.CabinBack, shape.CabinFront, 1.74f, 0.9f, 0.5f, shape.BackRake, 0.35f, shape.Windows}.Draw(
            toy, shape.Body, shape.Body);
        Wheels{.Track = 2.04f}.Draw(toy, {-1.0f, 1.0f});
    });
}

MeshRef RoofArrow(Arrow arrow) {
    return Cached(arrow, [&](ToyBuilder& toy) {
        DrawArrow(toy, SpineOf(arrow), 0.1f, ArrowLevel, Paint::Charcoal);
        DrawArrow(toy, SpineOf(arrow), 0, ArrowLevel + ToyBuilder::Skin, Colors::White);
    });
}

MeshRef HintHalo() {
    return Cached([](ToyBuilder& toy) {
        for (const auto& [size, y, color] : {std::tuple{Vec2{1.75f, 2.45f}, 0.07f, Paint::White},
                                             std::tuple{Vec2{1.55f, 2.25f}, 0.1f, Color::Hex(0x39FF88)}}) {
            std::vector<Vec2> outline;
            for (Vec3 point : MeshBuilder::Ring({}, 1, 28)) {
                const Vec2 round{point.x, point.z};
                // The square root turns the circle into a rounded rectangle: at 45 degrees 0.71
                // becomes 0.84, closer to the corner. The root needs a number that is not
                // negative, so the sign is taken off and put back.
                outline.push_back(glm::sign(round) * glm::sqrt(glm::abs(round)) * size);
            }
            toy.Polygon(outline, y, color);
        }
    });
}

MeshRef Hammer() {
    return Cached([](ToyBuilder& toy) {
        toy.Rod({}, AxisZ * HammerReach, 0.28f, Paint::Wood, 8).Rod({}, AxisZ * 1.4f, 0.36f, Paint::Charcoal, 8);
        toy.Rod({0, -1.3f, HammerReach}, {0, 1.3f, HammerReach}, 1.05f, Paint::Red, 12);
        for (float end : {-1.0f, 1.0f})
            toy.Rod({0, end * 1.2f, HammerReach}, {0, end * 1.7f, HammerReach}, 1.2f, Paint::Gold, 12);
    });
}

MeshRef EscapeDiorama() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, -1.3f, 0}, {15.2f, 1.2f, 15.2f}, Paint::Bark, Paint::Lawn);
        const std::array streets{Street{{-5.8f, 0}, {5.8f, 0}, 5.2f, true}, Street{{0, -5.8f}, {0, 5.8f}, 5.2f, true}};
        toy.Add(*StreetsMesh(streets));
        const auto car = [&](int model, Arrow arrow, Vec3 at, float yaw) {
            toy.Put(EscapeCar(model), at, yaw, 1.1f);
            toy.Put(RoofArrow(arrow), at, yaw, 1.1f);
        };
        // Four cars head for the middle from the four sides, 1.3 off the centre line.
        car(0, Arrow::Left, {1.3f, 0, -4.8f}, 0);
        car(2, Arrow::Forward, {-4.8f, 0, -1.3f}, 90);
        car(4, Arrow::Right, {4.8f, 0, 1.3f}, -90);
        car(1, Arrow::LeftU, {-1.3f, 0, 4.8f}, 180);
        toy.Put(PropMesh(Prop::House, 1), {-5.3f, -0.05f, 5.3f}, 0, 0.45f);
        toy.Put(PropMesh(Prop::Tree), {5.3f, -0.1f, 5.3f}, 0, 0.75f);
        toy.Put(PropMesh(Prop::Bush), {-5.3f, -0.1f, -5.3f});
        toy.Put(PropMesh(Prop::BlossomTree), {5.6f, -0.1f, -5.3f}, 0, 0.55f);
    });
}

}  // namespace tolltown::Models

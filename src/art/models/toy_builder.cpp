/*
 * Implements the parts that toy models are composed of, each reduced to faces, quads and lofts of
 * MeshBuilder. Model runs a drawing function twice, and the flag behind Fine() decides in each run
 * whether a part is drawn fully, more coarsely or not at all. Lofted outlines must list their
 * corners in the same order, which Rectangle and Ring provide.
 */
#include "art/models/toy_builder.h"

namespace tolltown::Models {
namespace {

constexpr float Eaves = 0.35f;

std::array<Vec3, 4> Rectangle(Vec3 center, Vec2 size) {
    const Vec3 x = AxisX * (size.x / 2), z = AxisZ * (size.y / 2);
    // The corners run so that a face made from them looks up.
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

}  // namespace

MeshRef ToyBuilder::Model(const std::function<void(ToyBuilder&)>& draw) {
    // The function must give the same drawing on both runs, so it should not change what it
    // captures. Undersides go from both forms; a model to be seen from below has to be built
    // another way.
    ToyBuilder simplified;
    simplified._fine = false;
    draw(simplified);
    ToyBuilder full;
    draw(full);
    return full.DropUndersides().Build(simplified.DropUndersides().Build());
}

void ToyBuilder::Put(const MeshRef& model, Vec3 at, float yaw, float scale) {
    // A model without a simplified form is added in full.
    Add(_fine || !model->Simplified ? *model : *model->Simplified, {at, {0, yaw, 0}, Vec3(scale)});
}

void ToyBuilder::BothSides(const std::function<void()>& parts) {
    parts();
    // Parts that straddle x = 0 would be drawn twice, so keep them outside.
    Within({.Scale = {-1, 1, 1}}, parts);
}

void ToyBuilder::Block(Vec3 base, Vec3 size, Color walls, Color top) {
    const auto lid = Rectangle(base + AxisY * size.y, {size.x, size.z});
    Face(lid, top).Loft(Rectangle(base, {size.x, size.z}), lid, walls);
}

void ToyBuilder::Detail(Vec3 base, Vec3 size, Color color) {
    if (_fine) Block(base, size, color);
}

void ToyBuilder::Tile(Vec3 center, Vec2 size, Color color) {
    Face(Rectangle(center, size), color);
}

void ToyBuilder::Pane(Vec3 center, Vec2 size, Vec3 facing, Color color) {
    // A facing along y would make the cross product zero and the pane vanish.
    const Vec3 across = glm::cross(AxisY, facing) * (size.x / 2), up = AxisY * (size.y / 2);
    center += facing * Skin;
    Quad(center - across - up, center + across - up, center + across + up, center - across + up, color);
}

void ToyBuilder::Windows(Vec3 base, Vec3 size, int floors, glm::ivec2 columns, Color color) {
    constexpr float PaneShare = 0.56f;
    constexpr float Corner = 0.7f;
    const float storey = size.y / float(floors);
    for (Vec3 facing : {AxisX, -AxisX, AxisZ, -AxisZ}) {
        const bool side = facing.x != 0;
        const float length = side ? size.z : size.x;
        // Zero columns stay zero, so the loop below is skipped and never divides by count.
        const int count = std::min(side ? columns.y : columns.x, _fine ? std::numeric_limits<int>::max() : 1);
        const Vec3 along = side ? AxisZ : AxisX;
        for (int i = 0; i < count * floors; ++i) {
            const int floor = i / count;  // whole floors: the panes of one floor share a height
            // A wall 4.2 long with two columns has bays of 1.925 and panes about 1.08 wide,
            // centred 0.96 to each side. A single column becomes a band that stops 0.35 short of
            // each corner.
            const float bay = (length - Corner / 2) / float(count);
            const Vec3 center = base + facing * size / 2.0f +
                                along * (bay * (float(i % count) - float(count - 1) / 2)) +
                                AxisY * (storey * (float(floor) + 0.55f));
            Pane(center, {count == 1 ? length - Corner : bay * PaneShare, storey * 0.5f}, facing, color);
        }
    }
}

void ToyBuilder::Storeys(Vec3 base, Vec3 size, Color walls, Color roof) {
    constexpr float Rim = 0.3f;
    if (!_fine) return Block(base, size, walls, roof);
    const Vec2 plan{size.x, size.z};
    const Vec3 top = base + AxisY * size.y;
    const auto outer = Rectangle(top, plan);
    // Both sides of the plan must exceed 0.6, or the inner outline turns inside out.
    const auto inner = Rectangle(top, plan - 2 * Rim);
    const auto deck = Rectangle(top - AxisY * (Rim / 2), plan - 2 * Rim);
    Loft(Rectangle(base, plan), outer, walls).Loft(outer, inner, walls.Lighter(0.45f));
    Loft(inner, deck, walls).Face(deck, roof);
}

void ToyBuilder::GableRoof(Vec3 base, Vec3 size, Color roof, Color gable) {
    const Vec3 ridge = base + AxisY * size.y;
    const Vec3 wallEnd = AxisX * (size.x / 2), roofEnd = AxisX * (size.x / 2 + Eaves), wall = AxisZ * (size.z / 2);
    for (float side : {-1.0f, 1.0f}) {
        // Extends the slope past the wall at the same pitch. With a height of 1.7 and a depth of
        // 3.2 the factor is about 1.22, so the eaves end 0.35 outside the wall and 0.37 below its
        // top. The depth must not be zero.
        const Vec3 eaves = ridge + (base + wall * side - ridge) * (1 + Eaves / wall.z);
        Quad(eaves - roofEnd * side, eaves + roofEnd * side, ridge + roofEnd * side, ridge - roofEnd * side, roof);
        Triangle(base + (wallEnd + wall) * side, base + (wallEnd - wall) * side, ridge + wallEnd * side, gable);
    }
}

void ToyBuilder::HipRoof(Vec3 base, Vec3 size, Color roof) {
    const Vec2 plan = Vec2{size.x, size.z} + 2 * Eaves;
    // Taking off the shorter side leaves a ridge line, or a point over a square plan. Walls of 4
    // by 3.2 get a ridge 0.8 long.
    Loft(Rectangle(base, plan), Rectangle(base + AxisY * size.y, plan - std::min(plan.x, plan.y)), roof);
}

void ToyBuilder::Awning(Vec3 top, Vec2 size, Color color) {
    // The odd count puts the main colour at both ends: a width of 2.8 gives 5 stripes.
    const int stripes = _fine ? ToInt(size.x / 1.4f) * 2 + 1 : 1;
    const Vec3 step = AxisX * (size.x / float(stripes)), fall{0, -size.y * 0.4f, -size.y};
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = top + step * (float(i) - float(stripes) / 2);
        Quad(left + fall, left, left + step, left + step + fall, i % 2 ? Paint::White : color);
    }
}

void ToyBuilder::Turned(Vec3 base, std::initializer_list<Vec2> profile, Color color, int sides) {
    std::vector<Vec3> lower;
    for (Vec2 point : profile) {
        auto upper = Ring(base + AxisY * point.y, point.x, sides);
        if (!lower.empty()) Loft(lower, upper, color);
        lower = std::move(upper);
    }
    // Only the top is closed; the bottom stays open.
    Face(lower, color);
}

void ToyBuilder::Blob(Vec3 base, float radius, float height, Color color, int sides) {
    if (!_fine)
        return Turned(base, {{radius * 1.05f, height * 0.36f}, {radius * 0.68f, height * 0.8f}}, color.Lighter(0.04f),
                      4);
    Turned(base, {{radius * 0.7f, 0}, {radius, height * 0.38f}, {radius * 0.74f, height * 0.8f}, {0, height}}, color,
           sides);
}

}  // namespace tolltown::Models

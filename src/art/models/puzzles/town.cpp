/*
 * Builds a town's flat streets and ground, and chooses the props that stand between the streets.
 * StreetsMesh turns the list of streets into layered strips, while LayOutTown cuts the land into a
 * grid along the same streets, drops the lots that overlap a street or a taken area, and passes
 * the rest to FillLot. Street::Area ties the two together, since rounded corners, gaps in the
 * centre lines, lot borders and blocked lots are all worked out from it. A style's row in RecipeOf
 * supplies both the ground's colours and the props. In every Vec2 here, y is the world's z.
 */
#include "art/models/puzzles/town.h"

#include "art/models/props.h"
#include "art/models/toy_builder.h"
#include "engine/platform/random.h"

namespace tolltown::Models {
namespace {

using enum Prop;

constexpr float KerbWidth = 0.45f;
constexpr float KerbLevel = -0.04f;
// Strips overlap freely, so their heights decide which one shows: ground at -0.12, kerb at -0.04,
// asphalt at 0 and dashes at 0.03.
constexpr float GroundLevel = -0.12f;
constexpr float CornerRadius = 1.5f;
constexpr Rect Built{{-66, -46}, {66, 58}};
constexpr float UsualLot = 6.6f;
constexpr float SmallLot = 5;  // Narrower ones take only low, small things.

struct Recipe {
    Color Ground;
    Color Patches;
    std::vector<Prop> Small;
    std::vector<Prop> Large;
};

const Recipe& RecipeOf(TownStyle style) {
    // The rows follow the order of TownStyle, whose value is the index; a value past the last row
    // makes at() throw. A prop listed twice takes two places in the list that FillLot picks from.
    static const std::array<Recipe, TownStyleCount> recipes{{
        {Color::Hex(0x8FD16A), Color::Hex(0xA3DA70), {Tree, Tree, House, House, Pond}, {House, House, House, Tree}},
        {Color::Hex(0xA9DE7E),
         Color::Hex(0xBFE68C),
         {BlossomTree, BlossomTree, Garden, Pond},
         {House, House, BlossomTree, BlossomTree, Garden}},
        {Color::Hex(0xB9C2CC),
         Color::Hex(0xC6CED6),
         {Garden, Garden, Tree, Fountain},
         {Shop, Shop, Garden, Garden, Flats}},
        {Color::Hex(0xB5D663),
         Color::Hex(0xCBDD6B),
         {Crop, Crop, Tree, HayBale, Sheep},
         {Crop, Crop, Crop, Farm, Tree, Windmill}},
        {Color::Hex(0xE4F0F8), Color::Hex(0xF7FBFF), {Pine, Pine, Rock, Pond}, {Pine, Pine, Pine, Farm, Rock}},
        {Color::Hex(0xEBCB8B),
         Color::Hex(0xE6BD7D),
         {Cactus, Adobe, DesertRock, Oasis},
         {Adobe, Adobe, Palm, Oasis, Cactus, DesertRock}},
    }};
    return recipes.at(static_cast<std::size_t>(style));
}

/// The axis that a street runs along: 0 for x, 1 for z, none for a slanting one.
std::optional<int> AxisOf(const Street& street) {
    // The comparison is exact, so a street that is off by a rounding error counts as slanting and
    // gets neither rounded corners nor lot borders.
    if (street.From.y == street.To.y) return 0;
    return street.From.x == street.To.x ? std::optional(1) : std::nullopt;
}

void AddStrip(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float beyond, float y, Color color) {
    // The two ends must differ, or the normalised direction is not a number. `beyond` lengthens
    // the strip at both ends.
    const Vec2 along = glm::normalize(to - from), side = Vec2{along.y, -along.x} * (width / 2);
    from -= along * beyond;
    to += along * beyond;
    mesh.Polygon({from - side, to - side, to + side, from + side}, y, color);
}

/// Fills the corner of a block up to a quarter circle. `inward` points into the block.
void AddFillet(MeshBuilder& mesh, Vec2 corner, Vec2 inward, float radius, float y, Color color) {
    constexpr int Steps = 5;
    std::vector<Vec2> outline{corner};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = Pi / 2 * static_cast<float>(step) / Steps;
        // The arc's centre is `radius` into the block on both axes. The points run from (0,
        // radius) to (radius, 0) off the corner, bulging toward it, so only the sliver between the
        // corner and the arc is filled.
        outline.push_back(corner + inward * radius * (1.0f - Vec2{std::cos(angle), std::sin(angle)}));
    }
    mesh.Polygon(outline, y, color);
}

void RoundCorners(MeshBuilder& mesh, const Rect& across, const Rect& along) {
    if (!across.Overlaps(along)) return;
    for (Vec2 inward : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 corner{inward.x > 0 ? along.Max.x : along.Min.x, inward.y > 0 ? across.Max.y : across.Min.y};
        const Vec2 reach = corner + inward * CornerRadius;
        // A corner is filled only where both streets run on past it, which leaves out the outer
        // side of a bend or a T. The overhang of 1.3 can't pass for a street that runs on, because
        // `reach` lies at least 1.5 from the centre line.
        if (!across.Contains({reach.x, across.Center().y}) || !along.Contains({along.Center().x, reach.y})) continue;
        // Both arcs share a centre, 0.45 + 1.05 = 1.5 into the block, so the kerb keeps its width
        // of 0.45 round the bend.
        AddFillet(mesh, corner + inward * KerbWidth, inward, CornerRadius - KerbWidth, KerbLevel, Kerb);
        AddFillet(mesh, corner, inward, CornerRadius, 0, Asphalt);
    }
}

void AddCentreLine(MeshBuilder& mesh, const Street& street, std::span<const Street> streets) {
    constexpr float Pitch = 1.7f;
    const Vec2 along = glm::normalize(street.To - street.From);
    for (float run = 0; run < glm::distance(street.From, street.To); run += Pitch) {
        const Vec2 at = street.From + along * run;
        // The street is told from the others by its address, so it must be an element of `streets`
        // itself; a copy would find its own area and lose its dashes.
        const auto crosses = [&](const Street& other) { return &other != &street && other.Area(0.6f).Contains(at); };
        // The dash is stretched from a stub of 0.01, which only gives AddStrip a direction, to
        // 0.86, about half the pitch.
        if (std::ranges::none_of(streets, crosses))
            AddStrip(mesh, at, at + along * 0.01f, 0.16f, Pitch / 4, 0.03f, Paint::White);
    }
}

/// The borders of the lots along one axis. They follow the kerbs of the streets that cut across it.
std::vector<float> LotBorders(std::span<const Street> streets, int axis) {
    std::vector<float> kerbs{Built.Min[axis], Built.Max[axis]};
    for (const Street& street : streets) {
        // Only streets that run along the other axis cut this one. A slanting street has no axis
        // and is skipped too.
        if (AxisOf(street) != 1 - axis) continue;
        const Rect area = street.Area(KerbWidth);
        kerbs.insert(kerbs.end(), {area.Min[axis], area.Max[axis]});
    }
    std::ranges::sort(kerbs);
    std::vector<float> borders{kerbs.front()};
    for (std::size_t i = 1; i < kerbs.size(); ++i) {
        // The gap is shared out evenly in lots as near to 6.6 as fit: one of 9 stays whole, one of
        // 10 becomes two lots of 5. A gap of any size yields at least one lot, so slivers are left
        // for LayOutTown to drop.
        const int lots = std::max(1, ToInt(std::round((kerbs[i] - kerbs[i - 1]) / UsualLot)));
        for (int lot = 1; lot <= lots; ++lot) borders.push_back(Lerp(kerbs[i - 1], kerbs[i], float(lot) / float(lots)));
    }
    return borders;
}

void FillLot(std::vector<TownLot>& lots, const Rect& lot, const Recipe& recipe, RandomStream& dice) {
    constexpr float TallestNearBoard = 0.85f;  // As a share of the lot's side.
    const float side = std::min(lot.Size().x, lot.Size().y);
    const Prop prop = dice.Pick(side < SmallLot ? recipe.Small : recipe.Large);
    const auto place = [&](Vec2 at, float room) {
        const MeshRef shape = PropMesh(prop, dice.Range(0, PropVariants));
        const Vec3 size = shape->Extent.Size();
        // Props are only ever shrunk, to fit both the room and the height limit: on a lot with a
        // side of 6.6, nothing stands taller than 5.61.
        const float scale = std::min({1.0f, room / std::max(size.x, size.z), side * TallestNearBoard / size.y});
        lots.push_back({shape, {.At = {at.x, GroundLevel / 2, at.y}, .Scale = Vec3(scale)}});
    };

    // The default variant decides between one, two or a clump, though each placed prop draws its
    // own variant and is scaled by that one's size.
    const Vec3 size = PropMesh(prop)->Extent.Size();
    if (std::max(size.x, size.z) > side * 0.8f) {
        // A long, narrow lot takes two.
        const Vec2 spare = lot.Size() - side;
        if (glm::length(spare) < side * 0.7f) return place(lot.Center(), side * 0.92f);
        // `spare` is zero along the short side, so the pair lines up along the long one. On a lot
        // of 5 by 9 they stand 2.08 either side of the centre, each with 4.1 of room.
        for (float end : {-1.0f, 1.0f}) place(lot.Center() + spare * end * 0.52f, side * 0.82f);
        return;
    }
    // What is small beside its lot comes as a clump.
    const float turn = dice.Range(0.0f, 2 * Pi);
    for (int i = 0; i < 3; ++i) {
        const float angle = turn + 2 * Pi * static_cast<float>(i) / 3;
        place(lot.Center() + lot.Size() * 0.25f * Vec2{std::cos(angle), std::sin(angle)},
              side * dice.Range(0.4f, 0.55f));
    }
}

}  // namespace

Rect Street::Area(float margin) const {
    const Vec2 along = glm::abs(glm::normalize(To - From));
    // The overhang goes along the street, half the width across it, and the margin on all sides.
    // From (0, 0) to (10, 0) with a width of 4, the area spans (-1.3, -2) to (11.3, 2).
    const Vec2 reach = along * Overhang + Vec2{along.y, along.x} * (Width / 2) + margin;
    return {glm::min(From, To) - reach, glm::max(From, To) + reach};
}

MeshRef StreetsMesh(std::span<const Street> streets) {
    MeshBuilder mesh;
    for (const Street& street : streets) {
        AddStrip(mesh, street.From, street.To, street.Width + 2 * KerbWidth, Street::Overhang + KerbWidth, KerbLevel,
                 Kerb);
        AddStrip(mesh, street.From, street.To, street.Width, Street::Overhang, 0, Asphalt);
        if (street.HasCentreLine) AddCentreLine(mesh, street, streets);
        for (const Street& other : streets) {
            // Asking for x first and z second takes each crossing once, though the loops meet
            // every pair twice.
            if (AxisOf(street) == 0 && AxisOf(other) == 1) RoundCorners(mesh, street.Area(), other.Area());
        }
    }
    return mesh.Build();
}

Color TownColor(TownStyle style) {
    return RecipeOf(style).Ground;
}

MeshRef TownGround(TownStyle style) {
    return Cached(style, [&](ToyBuilder& toy) {
        constexpr int Patches = 18;  // From the middle to each edge.
        RandomStream dice;
        for (int x = -Patches; x < Patches; ++x) {
            for (int z = -Patches; z < Patches; ++z) {
                const Color shade = Lerp(RecipeOf(style).Ground, RecipeOf(style).Patches, dice.Value());
                toy.Tile(Vec3{x, 0, z} * UsualLot + AxisY * GroundLevel, Vec2(UsualLot), shade);
            }
        }
    });
}

std::vector<TownLot> LayOutTown(TownStyle style, std::span<const Street> streets, std::span<const Rect> taken) {
    constexpr float Narrowest = 2;
    std::vector<Rect> closed(taken.begin(), taken.end());
    for (const Street& street : streets) closed.push_back(street.Area());

    // The seed comes from the number of streets and the style alone. Every filled lot draws from
    // this one stream, so a lot that is added or dropped changes those after it.
    RandomStream dice(streets.size() + static_cast<std::size_t>(style));
    std::vector<TownLot> lots;
    const std::vector<float> xs = LotBorders(streets, 0), zs = LotBorders(streets, 1);
    for (std::size_t x = 1; x < xs.size(); ++x) {
        for (std::size_t z = 1; z < zs.size(); ++z) {
            const Rect lot{{xs[x - 1], zs[z - 1]}, {xs[x], zs[z]}};
            // A lot that is partly covered is dropped whole, not trimmed. Borders run right across
            // the town, so land beyond a street's end can still be built on.
            const bool isClear = std::ranges::none_of(closed, [&](const Rect& area) { return area.Overlaps(lot); });
            if (isClear && std::min(lot.Size().x, lot.Size().y) > Narrowest) FillLot(lots, lot, RecipeOf(style), dice);
        }
    }
    return lots;
}

}  // namespace tolltown::Models

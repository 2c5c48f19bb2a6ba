/*
 * Holds the recipes that fill sites and groups them into a style for each theme. BuildLandscape
 * looks up a style with StyleOf, runs one of its layouts on a site and then its Fill on the same
 * site. Site refuses props that would touch a road, so a recipe has to make sense with gaps in it.
 * Positions are in the site's own frame, from -15 to 15 along each side, before its quarter turn.
 */
#include "art/landscape/layouts.h"

#include "art/models/palette.h"

namespace tolltown {
namespace {

using enum Models::Prop;
using Models::LotSize;
using Models::Prop;

constexpr std::array Thirds{-1.0f, 0.0f, 1.0f};
constexpr float TowerClearance = 15;  // A tower closer to a road than this would hide its traffic.

/// Two rows of homes that face each other across a lane.
void Street(Site& site, Prop home, Prop tree, Color lane) {
    constexpr float Setback = 6.2f;
    int homes = 0;
    for (float side : {-1.0f, 1.0f}) {
        // Place returns whether the prop found room, so `homes` counts those that stand. Yaw 0
        // faces towards -z, hence the half turn for the row at negative z.
        for (float x : Thirds) homes += site.Place(home, {x * LotSize, side * Setback}, {.Yaw = side > 0 ? 0.0f : 180});
        for (float x : {-11.0f, -5.5f, 0.0f, 5.5f, 11.0f}) {
            if (site.Dice.Chance(0.6f)) site.Place(tree, {x, side * 13}, {.Scale = site.Dice.Range(0.75f, 1.0f)});
        }
    }
    // With fewer than three of the six homes standing, the lane would lead nowhere.
    if (homes > 2) site.Path(0, 3, lane);
}

void Hamlet(Site& site) {
    Street(site, House, site.Dice.Pick(std::array{Tree, Tree, Poplar, BlossomTree}), Models::Paint::Paving);
}

void Field(Site& site, float z) {
    // Drawn once for the whole field; left to Place, each of the eight patches would pick a
    // variant of its own.
    const int crop = site.Dice.Range(0, Models::PropVariants);
    for (float column : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        for (float row : {-0.5f, 0.5f}) {
            site.Place(Crop, Vec2{column, row} * Models::CropSize + Vec2{0, z}, {.Variant = crop});
        }
    }
}

void Fields(Site& site) {
    Field(site, -7.2f);
    Field(site, 7.2f);
}

void Farmstead(Site& site) {
    Field(site, 7.2f);
    // When a road is in the way of the farm, a house is tried nearer the corner.
    if (!site.Place(Farm, {-5.5f, -7.2f})) site.Place(House, {-8, -8});
    site.Place(Windmill, {8.5f, -7}, {.Yaw = 20});
    site.Scatter({HayBale, Sheep, Bush}, 14);
}

void Orchard(Site& site) {
    const Prop tree = site.Dice.Chance(0.6f) ? BlossomTree : Tree;
    const int variant = site.Dice.Range(0, Models::PropVariants);
    for (float x : {-9.0f, -3.0f, 3.0f, 9.0f}) {
        for (float z : Thirds) site.Place(tree, {x, z * 7}, {.Scale = 0.9f, .Variant = variant});
    }
}

void Wood(Site& site) {
    // Repeats in the list are weights: five entries of eight make Tree five times as likely as
    // Pine. The number counts attempts, so fewer props may end up standing.
    site.Scatter({Tree, Tree, Tree, Tree, Tree, Poplar, Pine, BlossomTree}, 26);
}

void PineWood(Site& site) {
    site.Scatter({Pine, Pine, Pine, Pine, Pine, Pine, Pine, Rock}, 34);
}

void Lake(Site& site) {
    // The landmark goes first, while the site is empty. Scatter then fills in around its
    // footprint, or over the whole site if the pond found no room.
    site.PlaceLandmark(Pond, 0.45f);
    site.Scatter({Tree, Poplar, Rock, Bush}, 16);
}

void Pasture(Site& site) {
    site.Scatter({Sheep, Sheep, Sheep, HayBale, Tree}, 9);
}

void Greenery(Site& site) {
    site.Scatter({Tree, Tree, Bush, Bush, Pine}, 9);
    site.Sprinkle(PropMesh(Flowers, site.Dice.Range(0, Models::PropVariants)), 5);
}

void Badlands(Site& site) {
    site.PlaceLandmark(Mesa, 0.4f);
    site.Scatter({DesertRock, DesertRock, Cactus}, 12);
}

void Dunes(Site& site) {
    for (Vec2 at : {Vec2{-6, -9}, Vec2{7, -3}, Vec2{-5, 3}, Vec2{6, 9.5f}}) {
        site.Place(Dune, at, {.Yaw = site.Dice.Range(-15.0f, 15.0f), .Scale = site.Dice.Range(0.8f, 1.1f)});
    }
}

void CactusGrove(Site& site) {
    site.Scatter({Cactus, Cactus, DryBush}, 16);
}

void Spring(Site& site) {
    site.PlaceLandmark(Oasis, 0.5f);
    site.Scatter({Palm, Bush}, 8);
}

void Pueblo(Site& site) {
    Street(site, Adobe, Palm, Color::Hex(0xD9AE72));
}

void SolarFarm(Site& site) {
    for (float x : Thirds) {
        // The rows end at z = 4.5 to leave the strip beyond them to the water tower.
        for (float z : {-9.0f, -4.5f, 0.0f, 4.5f}) site.Place(SolarPanel, {x * 5.8f, z});
    }
    site.Place(WaterTower, {7, 11});
}

void Scrub(Site& site) {
    // Built on the first call and shared by later ones. The empty mesh given to Build is the
    // simplified form, so pebbles add nothing to the simplified mesh of a chunk.
    static const MeshRef pebbles = MeshBuilder()
                                       .Disc({}, 0.5f, Color::Hex(0xD8AF70), 5)
                                       .Disc({1.1f, 0, 0.5f}, 0.3f, Color::Hex(0xD8AF70), 4)
                                       .Build(MeshBuilder().Build());
    site.Scatter({Cactus, DryBush, DryBush, DesertRock}, 9);
    site.Sprinkle(pebbles, 6);
}

/// Nine lots around `middle`, each facing the nearest street.
void Block(Site& site, std::initializer_list<Prop> lots, Prop middle) {
    for (float x : Thirds) {
        for (float z : Thirds) {
            const Vec2 at = Vec2{x, z} * LotSize;
            Prop lot = x == 0 && z == 0 ? middle : lots.begin()[site.Dice.Range(0, int(lots.size()))];
            // Applies to the middle lot as well. IsFree also wants the whole circle on the ground,
            // so a tower within 15 of the land's edge becomes Flats too.
            if (lot == Tower && !site.IsFree(at, TowerClearance)) lot = Flats;
            // Turns lots outwards: yaw 180 for z = 1, 0 for z = -1, and in the row between them
            // -90 for x = 1 and 90 for x = -1. The middle lot keeps 0.
            site.Place(lot, at, {.Yaw = z == 0 ? -90 * x : 90 + 90 * z});
        }
    }
}

void Downtown(Site& site) {
    Block(site, {Tower, Tower, Flats, Shop, Garden}, Tower);
}

void Tenements(Site& site) {
    Block(site, {Flats, Flats, Flats, Shop}, Garden);
}

void HighStreet(Site& site) {
    Block(site, {Shop, Shop, CarPark, Flats}, Fountain);
}

void Park(Site& site) {
    Block(site, {Garden}, Fountain);
}

// Runs after a Block layout and looks at the same nine spots. Half the diagonal of a lot is the
// circle of a full one; where that is free, the layout had its chance, and only the other spots
// get a small garden. Place still refuses it where even that would touch a road.
void Planters(Site& site) {
    for (float x : Thirds) {
        for (float z : Thirds) {
            const Vec2 at = Vec2{x, z} * LotSize;
            if (!site.IsFree(at, LotSize * std::sqrt(0.5f))) site.Place(Garden, at, {.Scale = 0.62f});
        }
    }
    site.Scatter({Tree, Tree, Poplar, Bush}, 16);
}

}  // namespace

// The entries follow the order of LandTheme, and `at` throws for a value beyond them. The table
// lives until the program ends, so callers may keep the reference. Listing a layout more often
// makes it more common: Hamlet is 3 of the 11 cards in the first deck and 5 of 11 in the second.
const LandStyle& StyleOf(LandTheme theme) {
    static const std::array<LandStyle, 4> styles{{
        {Color::Hex(0x8FD16A),
         Color::Hex(0xA8DB6E),
         false,
         Greenery,
         {Fields, Fields, Farmstead, Hamlet, Hamlet, Hamlet, Wood, PineWood, Orchard, Lake, Pasture}},
        {Color::Hex(0x8FD16A),
         Color::Hex(0x7FCB72),
         false,
         Greenery,
         {Hamlet, Hamlet, Hamlet, Hamlet, Hamlet, Fields, Farmstead, Wood, PineWood, Orchard, Lake}},
        {Color::Hex(0xEBCB8B),
         Color::Hex(0xE6B97A),
         false,
         Scrub,
         {Badlands, Badlands, Badlands, Dunes, CactusGrove, CactusGrove, Spring, Pueblo, Pueblo, SolarFarm}},
        {Color::Hex(0xB9C2CC),
         Color::Hex(0xAFBAC7),
         true,
         Planters,
         {Downtown, Downtown, Downtown, Tenements, Tenements, HighStreet, HighStreet, Park}},
    }};
    return styles.at(std::size_t(theme));
}

}  // namespace tolltown

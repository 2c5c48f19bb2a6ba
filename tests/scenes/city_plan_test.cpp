/*
 * Reads small cities from JSON text to check how roads bridge, meet or get rejected, then examines
 * the world's own plan for road numbers, scenery and gates. Town supplies one straight road, and
 * the first two tests pass it a second one as text, so in their cities that road sits at index 1.
 * The later tests share the plan from WorldPlan::Get() and read it without changing it.
 */
#include <gmock/gmock.h>

#include "art/landscape.h"
#include "scenes/world/world_plan.h"

namespace tolltown {
namespace {

/// A city of one road from the bottom of the map to the top, and `more` roads, each of them drawn.
CityPlan Town(const std::string& more) {
    // Doubled braces are fmt's spelling of a single one, and the lone pair takes `more`. A comma
    // stands before it, so `more` must hold at least one complete road object.
    Json town = *ParseJson(fmt::format(R"({{"id": "", "origin": [0, 0], "maxCarLevel": 4, "view": [0, 0, 110, 0],
        "plots": [[-30, 40]], "roads": [{{"id": 1, "points": [[0, -60], [0, 60]], "tolls": [[0, 0]]}}, {}]}})",
                                       more));
    // The list depends on how many roads `more` brought, so it is filled in after parsing: two
    // roads give four limits of 10.
    town["carLimits"] = std::vector(town["roads"].size() + 2, 10);
    return CityPlan::Read(Content::FromText(ToText(town), "town.json"));
}

TEST(CityPlan, ARoadBridgesAnOlderOneUnlessItMeetsIt) {
    // The closing brace is left off so that each use below can end the road or first add a "meets"
    // member.
    const std::string across = R"({"id": 2, "points": [[-45, 0], [45, 0]], "tolls": [[30, 0]])";
    const CityPlan bridged = Town(across + "}");
    // The roads cross at the origin, where the newer one must be up on its deck. At 35, beyond its
    // toll at 30, it is back on the ground.
    EXPECT_EQ(bridged.Roads[1].HeightAt({}), DeckHeight);
    EXPECT_EQ(bridged.Roads[1].HeightAt(FromMap({35, 0})), 0);
    EXPECT_TRUE(bridged.Crossings.empty());

    const CityPlan met = Town(across + R"(, "meets": ["Road1"]})");
    ASSERT_EQ(met.Crossings.size(), 1);
    // The crossing is stored as a station along the older road, and that station must lead back to
    // the origin.
    EXPECT_NEAR(glm::length(met.Roads[0].Line.At(met.Crossings[0].Older.Station)), 0, 0.01f);
    // Road 1 asks for its toll at [0, 0], the very point of the crossing, so it has to move by
    // more than 5.
    EXPECT_GT(glm::length(met.Roads[0].Line.At(met.Roads[0].Tolls[0])), 5) << "the toll makes way for the crossing";
}

TEST(CityPlan, MistakesAreReportedWithTheirRoad) {
    // Each pair holds the second road and a part of the message it must cause. Most parts start
    // with roads[1], so an error blamed on the first road would not match.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 1, "points": [[20, -60], [20, 60]]})", "roads[1]: another road has this id"},
        {R"({"id": 2, "points": [[20, -60], [20, 60]]})", "roads[1]: its traffic reaches no toll"},
        {R"({"id": 2, "points": [[-30, -60], [-30, 60]], "tolls": [[-30, 0]]})", "roads[1]: runs over the plot"},
        {R"({"id": 2, "from": "Road9", "points": [[0, 0], [0, 20], [45, 20]]})", "roads[1].from: no earlier road"},
        {R"({"id": 2, "from": "Road1", "points": [[9, 0], [9, 20], [45, 20]]})", "end is not on this road"},
        {R"({"id": 2, "from": "Road1", "points": [[0, 30], [0, 20], [45, 20]]})", "must first follow its lane"},
        {R"({"id": 2, "from": "Road1", "points": [[0, 17], [0, 20], [45, 20]]})", "no vehicle can follow"},
        {R"({"id": 2, "points": [[-9, 20], [45, 20]]})", "roads[1]: too steep"},
        {R"({"id": 2, "points": [[200, -60], [200, 60]]})", "too little of the road is in view"},
        {R"({"id": 2, "ring": [20, 0, 8]})", "roads[1]: its traffic has no way out"},
        // Numbers that would build geometry of any size.
        {R"({"id": 2, "points": [[0, 0], [1e30, 20]]})", "roads[1].points[1][0]: expected a number from -2000 to 2000"},
        {R"({"id": 2, "points": [[0, 0], [20, 1e39]]})", "roads[1].points[1][1]: expected a number that a float"},
        {R"({"id": 2, "points": [[0, 0], [20, 20, -1e30]]})", "roads[1].points[1][2]: expected a number from"},
        {R"({"id": 2, "points": [[-45, 0], [0, 0], [0, 45]], "radius": 1e30})", "roads[1].radius: expected a number"},
        {R"({"id": 2, "ring": [20, 0, 1e30]})", "roads[1].ring[2]: expected a number from -2000 to 2000"},
        {R"({"id": 2, "ring": [1e30, 0, 8]})", "roads[1].ring[0]: expected a number from -2000 to 2000"},
        {R"({"id": 2, "ring": [20, 0, 8], "height": 1e30})", "roads[1].height: expected a number from"},
        {R"({"id": 2, "points": [[-45, 0], [45, 0]], "tolls": [[1e30, 0]]})",
         "roads[1].tolls[0][0]: expected a number"},
        {R"({"id": 2, "points": [[-45, 0], [45, 0]], "view": [0, 0, 1e30, 0]})", "roads[1].view[2]: expected a number"},
    };
    // The call is wrapped in a lambda because ThrowsMessage has to run it itself. An exception of
    // a type other than ContentError fails the case too.
    for (const auto& [road, problem] : cases) {
        EXPECT_THAT([road] { Town(road); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem))) << road;
    }
}

TEST(CityPlan, TheCitiesEndAtTheRoadLevelsThatTheEconomyExpects) {
    std::vector<int> caps;
    // The count runs on from city to city, so the ids must be consecutive over the whole world.
    // Roads with id 0 stand outside this numbering.
    int level = 0;
    for (const CityPlan& city : WorldPlan::Get().Cities) {
        for (const RoadPlan& road : city.Roads) {
            if (road.Id == 0) continue;
            EXPECT_EQ(road.Id, ++level);
        }
        caps.push_back(level);
        EXPECT_EQ(city.Plots.size(), 3);
    }
    // These are running totals: 17 roads in the first city, then 12, 12 and 13 more.
    EXPECT_THAT(caps, testing::ElementsAre(17, 29, 41, 54));
}

TEST(CityPlan, NoSceneryStandsOnARoad) {
    const WorldPlan& world = WorldPlan::Get();
    const auto isFree = [&](Vec2 center, float radius) { return world.IsFree(center, radius); };
    const Landscape land = BuildLandscape({.Ground = world.Land, .Theme = LandTheme::City, .IsFree = isFree});
    // With few or no props the loops below would pass without having checked much.
    ASSERT_GT(land.Footprints.size(), 500);
    for (const CityPlan& city : world.Cities) {
        for (const RoadPlan& road : city.Roads) {
            for (const Footprint& prop : land.Footprints) {
                // A prop's flat centre becomes x and z at height 0, and subtracting the origin
                // moves it from world coordinates into those of the city.
                ASSERT_FALSE(road.HeightAt(Vec3{prop.Center.x, 0, prop.Center.y} - city.Origin, prop.Radius))
                    << road.Name;
            }
        }
    }
}

// A deck in front of an extra gate would hide its legs from the camera.
TEST(CityPlan, NoExtraGateStandsUnderOrBesideABridge) {
    constexpr float Rounding = 0.5f;  // The gate's place is looked at a station at a time.
    for (const CityPlan& city : WorldPlan::Get().Cities) {
        // The index starts at 0 while the roads of its stage count from 1: the gates of entry 3
        // are compared with roads up to stage 4.
        for (int stage = 0; stage < std::ssize(city.ExtraGates); ++stage) {
            for (const LanePlace& gate : city.ExtraGates[stage]) {
                const RoadPlan& road = city.Roads[gate.Road];
                const Vec3 place = road.Line.At(gate.Station);
                for (const RoadPlan& other : city.Roads) {  // Its own road too, where it comes round above.
                    if (other.Stage > stage + 1) continue;  // Not built yet, nor waiting to be drawn.
                    const float reach = road.HalfWidthWithKerb() + other.HalfWidthWithKerb();
                    const auto over = [&](float station) {
                        // For its own road, reach is twice the half width. With a half width of 3,
                        // reach is 6 and stations closer than 12 to the gate are passed over.
                        if (&other == &road && std::abs(station - gate.Station) < 2 * reach) return false;  // A ramp.
                        const Vec3 point = other.Line.At(station);
                        // Seen from the camera, a deck hides as much of the ground behind it as it is high.
                        const float above = point.y - place.y;
                        // With a reach of 6 and a deck 2 higher than the gate, distances under 6 +
                        // 2 - 0.5 = 7.5 count as hidden. The height added is capped at DeckHeight.
                        return above > SameLevel && glm::distance(Level(place), Level(point)) <
                                                        reach + std::min(above, DeckHeight) - Rounding;
                    };
                    const std::vector<float> stations = other.Line.Stations();
                    const auto found = std::ranges::find_if(stations, over);
                    EXPECT_EQ(found, stations.end()) << city.Id << ": a gate of " << road.Name << " at station "
                                                     << gate.Station << " stands under or beside " << other.Name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tolltown

/*
 * Checks generated meshes by measuring them: vehicles against a lane, buildings against their
 * plot, and a landscape against a slanting road. The vehicle and building loops count enum values
 * from 0 up to a named last one, so a model added after that one would not be measured.
 */
#include <gmock/gmock.h>

#include "art/landscape.h"
#include "art/models/buildings.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {
namespace {

TEST(ModelsTest, EveryVehicleFitsALaneAndStandsOnTheRoad) {
    for (int model = 0; model <= int(Vehicle::RoadBuilder); ++model) {
        SCOPED_TRACE(model);
        const Bounds extent = VehicleMesh(Vehicle(model))->Extent;
        EXPECT_LE(extent.Size().x, 2.05f);
        EXPECT_LE(extent.Size().y, 3.05f);
        EXPECT_LE(extent.Size().z, 6.1f);
        EXPECT_NEAR(extent.Min.y, 0, 0.03f);
        EXPECT_NEAR(extent.Center().z, 0, 0.2f);
    }
}

TEST(ModelsTest, EveryBuildingGrowsWithinItsPlot) {
    for (int kind = 0; kind <= int(Building::SportCenter); ++kind) {
        // Starts again for each kind and then carries the height of the level before, so a
        // building may keep its height from level to level but not shrink.
        float height = 0;
        for (int level = 1; level <= BuildingLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", level " << level);
            const Vec3 size = BuildingMesh(Building(kind), level)->Extent.Size();
            EXPECT_LE(std::max(size.x, size.z), PlotSize + 0.5f);
            EXPECT_GE(size.y, height);
            height = size.y;
        }
    }
    EXPECT_EQ(FindBuilding("GasStation"), Building::GasStation);
    EXPECT_FALSE(FindBuilding("Castle"));
}

TEST(LandscapeTest, FillsTheLandButNothingRisesFromARoad) {
    constexpr float HalfRoad = 4;
    // The road's middle is the line x = 0.3 z, and the division turns the sideways offset into the
    // perpendicular distance: the point (5, 0) lies 5 / 1.044 = 4.79 away.
    auto distanceToRoad = [](Vec2 point) { return std::abs(point.x - 0.3f * point.y) / std::hypot(1.0f, 0.3f); };
    for (LandTheme theme : {LandTheme::Common, LandTheme::Suburb, LandTheme::Desert, LandTheme::City}) {
        SCOPED_TRACE(int(theme));
        // A spot is free only if its whole circle clears the road: with a radius of 2, the centre
        // must be more than 6 away.
        const Landscape land = BuildLandscape({{{-70, -100}, {70, 100}}, theme, 7, [&](Vec2 center, float radius) {
                                                   return distanceToRoad(center) > HalfRoad + radius;
                                               }});
        EXPECT_GT(land.Footprints.size(), 200u);
        EXPECT_LT(land.Ground->Extent.Max.y, 0);
        float nearest = Infinity;
        ASSERT_TRUE(land.Props);
        for (const Vertex& vertex : land.Props->Vertices) {
            const Vec3 point = vertex.Position;
            // Vertices below height 0 are left out, since only what stands above the ground could
            // rise from the road.
            if (point.y >= 0) nearest = std::min(nearest, distanceToRoad({point.x, point.z}));
        }
        EXPECT_GE(nearest, HalfRoad - 0.01f);
    }
}

}  // namespace
}  // namespace tolltown::Models

/*
 * Reads the big map and its cities from content files, and tells whether a spot is clear of them
 * all. Get keeps its plan until the program ends, so pointers into it stay valid.
 */
#include "scenes/world/world_plan.h"

#include <set>

#include <fmt/format.h>

namespace tolltown {

WorldPlan WorldPlan::Read(const Content& file) {
    file.Only({"land", "view", "cities"});
    const Vec3 corner = FromMap(file["land"]["from"].Point2(MapReach));
    const Vec3 opposite = FromMap(file["land"]["to"].Point2(MapReach));
    // On the map "from" is the corner with the larger z, so the z values change places: corners
    // (-100, 80) and (100, -80) give a Rect from (-100, -80) to (100, 80).
    WorldPlan world{.Land = {{corner.x, opposite.z}, {opposite.x, corner.z}}, .MapView = CityView::Read(file["view"])};

    std::set<int> ids;
    for (const Content& name : file["cities"].Items()) {
        const std::string path = "cities/" + name.String();
        if (!Content::Exists(path)) name.Fail(fmt::format("there is no {}", path));
        world.Cities.push_back(CityPlan::Read(Content::Load(path)));
        for (const RoadPlan& road : world.Cities.back().Roads) {
            // Ids must be unique across cities, hence one set for all of them. Id 0 is exempt and
            // may repeat.
            if (road.Id != 0 && !ids.insert(road.Id).second)
                name.Fail(fmt::format("another city has {} too", road.Name));
        }
    }
    if (world.Cities.empty()) file["cities"].Fail("expected at least one city");
    return world;
}

const WorldPlan& WorldPlan::Get() {
    static const WorldPlan plan = Read(Content::Load("cities/map.json"));
    return plan;
}

bool WorldPlan::IsFree(Vec2 center, float radius) const {
    return std::ranges::all_of(Cities, [&](const CityPlan& city) {
        // The circle is moved into each city's own space, and the full road count takes in roads
        // not yet drawn.
        return city.IsClear(Vec3{center.x, 0, center.y} - city.Origin, radius, city.DrawableRoadCount());
    });
}

}  // namespace tolltown

/*
 * Checks a city's plan before anything is built from it, first the shape of each road by itself
 * and against older roads and plots, then the traffic at each stage. The traffic checks trace
 * routes through the plan alone, from each lane along joins and forks, and gather the roads, tolls
 * and exits on the way. A failure throws at the content entry of the road concerned, so the first
 * problem found ends the check.
 */
#include "scenes/world/city_checks.h"

#include <set>

#include <fmt/format.h>

#include "art/models/buildings.h"

namespace tolltown {
namespace {

constexpr float TightestLane = 4.6f;  // A vehicle turns on 3.8, and needs some slack.
constexpr float LowestBridge = 3.4f;

void CheckCurves(const RoadPlan& road, const Content& source) {
    // The lane's offset comes off the radius of the centre line: a line of radius 6.5 with an
    // offset of 2 leaves 4.5, which is under the limit of 4.6.
    const float radius = road.Line.TightestRadius() - road.LaneOffset(0);
    if (radius < TightestLane) source.Fail(fmt::format("no vehicle can follow a curve of radius {:.1f}", radius));
}

void CheckClearance(const CityPlan& city, const RoadPlan& road, const Content& source) {
    // Stops at the road's own address, so `road` must be an element of `city.Roads` and not a
    // copy. Each pair is compared once, and the later road gets the blame.
    for (int older = 0; &city.Roads[older] != &road; ++older) {
        const RoadPlan& other = city.Roads[older];
        for (float station : road.Line.Stations()) {
            const Vec3 point = road.Line.At(station);
            const std::optional<float> height = other.HeightAt(point, road.HalfWidth() - ShoulderWidth);
            if (!height) continue;
            // Roads may share a level where the plan says that they meet, and at the road's two
            // ends, outside the stretch from ClearFrom to ClearTo.
            const bool mayMeet =
                std::ranges::count(road.Meets, older) > 0 || station <= road.ClearFrom || station >= road.ClearTo;
            const float apart = std::abs(*height - point.y);
            // Two ways to pass: far enough apart for a bridge, or almost level where meeting is
            // allowed. A gap in between fails even at a meeting, as neither a crossing nor a
            // bridge fits it.
            if (apart >= LowestBridge || (mayMeet && apart < SameLevel)) continue;
            source.Fail(fmt::format("runs into {} at [{:.0f}, {:.0f}], at heights {:.1f} and {:.1f}", other.Name,
                                    -point.z, point.x, point.y, *height));
        }
    }
}

void CheckPlots(const CityPlan& city, const RoadPlan& road, const Content& source) {
    for (float station : road.Line.Stations()) {
        for (Vec3 plot : city.Plots) {
            // The gap between the point and the plot's edge on each axis, 0 within the plot's
            // span. With a half side of 5, offsets of 8 and 3 leave 3 and 0, so the point is 3
            // away.
            const Vec3 outside =
                glm::max(glm::abs(Level(road.Line.At(station)) - plot) - Models::PlotSize / 2, Vec3(0));
            if (glm::length(outside) >= road.HalfWidthWithKerb()) continue;
            source.Fail(fmt::format("runs over the plot at [{:.0f}, {:.0f}]", -plot.z, plot.x));
        }
    }
}

/// All that a vehicle can come to.
struct Reach {
    std::set<int> Roads;
    bool Toll = false;
    bool Exit = false;
};

// Adds to `reach` all that lies ahead of `start`, then follows the road that this one joins and
// each open fork ahead. The caller's sets are shared by the whole recursion.
void Follow(const CityPlan& city, int stage, const LanePlace& start, Reach& reach, std::set<int>& forksTaken) {
    const RoadPlan& road = city.Roads[start.Road];
    const auto liesAhead = [&](float station) {
        // On a ring everything comes round again. Elsewhere, from station 40, a toll at 30 lies
        // ahead only in a lane that runs backward.
        return road.IsRing || (road.RunsBackward(start.Lane) ? station <= start.Station : station >= start.Station);
    };
    reach.Roads.insert(start.Road);
    reach.Toll |= std::ranges::any_of(road.Tolls, liesAhead);
    reach.Exit |= road.EndsInTunnel();
    if (road.To) Follow(city, stage, *road.To, reach, forksTaken);

    for (int i = 0; i < std::ssize(city.Roads); ++i) {
        const std::optional<LanePlace>& fork = city.Roads[i].From;
        if (city.Roads[i].Stage > stage || !fork || fork->Road != start.Road || !liesAhead(fork->Station)) continue;
        // On a two-way road the other lane carries oncoming traffic, so its forks cannot be taken.
        // On a one-way road vehicles can change lanes first.
        if (road.TwoWay && fork->Lane != start.Lane) continue;
        // Each fork is followed once. Without this, a ring with a ramp that leads back to it would
        // recurse without end.
        if (forksTaken.insert(i).second) Follow(city, stage, {.Road = i}, reach, forksTaken);
    }
}

Reach ReachFrom(const CityPlan& city, int stage, int road, int lane) {
    Reach reach;
    std::set<int> forksTaken;
    const RoadPlan& plan = city.Roads[road];
    // A backward lane begins at the far end of the line, so its start is the full length.
    Follow(city, stage, {road, lane, plan.RunsBackward(lane) ? plan.Line.Length() : 0}, reach, forksTaken);
    return reach;
}

void CheckFlow(const CityPlan& city, int stage, const std::vector<Content>& sources) {
    // The count serves as the bound of an index below, which needs `city.Roads` to be sorted by
    // stage.
    const int count =
        static_cast<int>(std::ranges::count_if(city.Roads, [&](const RoadPlan& road) { return road.Stage <= stage; }));
    std::set<int> used;
    for (int i = 0; i < count; ++i) {
        for (int lane = 0; lane < city.Roads[i].Lanes; ++lane) {
            const Reach reach = ReachFrom(city, stage, i, lane);
            if (!reach.Exit) sources[i].Fail("its traffic has no way out of the city");
            // Every lane needs a way out, but only those fed from a tunnel must reach a toll. They
            // are the sources of traffic, so `used` collects their roads alone.
            if (!city.Roads[i].StartsInTunnel()) continue;
            if (!reach.Toll) sources[i].Fail("its traffic reaches no toll");
            used.insert(reach.Roads.begin(), reach.Roads.end());
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!used.contains(i)) sources[i].Fail("no traffic reaches it");
    }
}

void CheckForks(const CityPlan& city, int stage, const Content& roads) {
    const auto opensFork = [&](const RoadPlan& road) {
        // Only forks from a road of an earlier stage count; roads that arrive in the same drawing
        // may fork from each other. CityLanes keeps a single such fork per stage.
        return road.Stage == stage && road.From && city.Roads[road.From->Road].Stage < stage;
    };
    if (std::ranges::count_if(city.Roads, opensFork) > 1) {
        roads.Fail(fmt::format("stage {} forks from older roads twice, but a drawing opens only one fork", stage));
    }
}

}  // namespace

void CheckCity(const CityPlan& city, const Content& file) {
    if (std::ssize(city.CarLimits) != city.DrawableRoadCount() + 2) {
        file["carLimits"].Fail(
            fmt::format("expected {} entries, two more than there are roads to draw", city.DrawableRoadCount() + 2));
    }
    const std::vector<Content> sources = file["roads"].Items();
    // Roads and content entries are paired by index, so both lists must have the same order.
    for (std::size_t i = 0; i < city.Roads.size(); ++i) {
        CheckCurves(city.Roads[i], sources[i]);
        CheckClearance(city, city.Roads[i], sources[i]);
        CheckPlots(city, city.Roads[i], sources[i]);
    }
    for (int stage = 0; stage <= city.DrawableRoadCount(); ++stage) {
        CheckFlow(city, stage, sources);
        CheckForks(city, stage, file["roads"]);
    }
}

}  // namespace tolltown

/*
 * Turns one road entry of a city's file into a RoadPlan with a rounded line, heights and links to
 * older roads. ReadRoad takes the plain settings first, since the road's width and the roads it
 * meets feed what follows, then calls LayRing or LayRoad. LayRoad keeps a fixed order: FitEnds
 * settles the corners, the line is rounded through them, FindClearStretch finds where the road is
 * free of its hosts, and SetHeights places level landings and the ramps between them. Links are
 * indexes into `older`, so a road can refer only to ones read before it.
 */
#include "scenes/world/road_course.h"

#include <fmt/format.h>

#include "traffic/roads/route_authoring.h"

namespace tolltown {
namespace {

constexpr float UsualRadius = 14;
constexpr float SnapDistance = 4;  // How far off its lane the end of a ramp may be written.
constexpr int UsualForkRate = 4;
constexpr int RingCorners = 120;
constexpr float EasyRunPerRise = 4.2f;
constexpr float SteepestRunPerRise = 2;
constexpr float WorthComingDown = 46;  // Bridges that are closer together become one viaduct.

/// A stretch that must be level at some height.
struct Landing {
    // Stations along the road, From never beyond To. They are equal for a point whose height the
    // file gives.
    float From;
    float To;
    float Height;
};

int IndexOf(const Content& name, const std::vector<RoadPlan>& roads) {
    const auto found = std::ranges::find(roads, name.String(), &RoadPlan::Name);
    if (found == roads.end()) name.Fail("no earlier road has this name");
    return static_cast<int>(found - roads.begin());
}

std::vector<int> IndexesOf(const Content& source, std::string_view member, const std::vector<RoadPlan>& roads) {
    std::vector<int> indexes;
    if (!source.Has(member)) return indexes;
    for (const Content& name : source[member].Items()) indexes.push_back(IndexOf(name, roads));
    return indexes;
}

/// Moves `end` onto the nearest lane of the road `name`, and gives the way that lane runs.
std::pair<LanePlace, Vec3> Snap(Vec3& end, const Content& name, const std::vector<RoadPlan>& roads) {
    LanePlace place{.Road = IndexOf(name, roads)};
    const RoadPlan& host = roads[place.Road];
    place.Station = host.Line.Nearest(end).Station;
    // Distances are taken on the ground plan, so the host's height plays no part; SetHeights picks
    // that up later. On a tie the lower lane stays.
    const auto onLane = [&](int lane) { return Level(host.Line.At(place.Station, host.LaneOffset(lane))); };
    for (int lane = 1; lane < host.Lanes; ++lane) {
        if (glm::distance(end, onLane(lane)) < glm::distance(end, onLane(place.Lane))) place.Lane = lane;
    }
    if (glm::distance(end, onLane(place.Lane)) > SnapDistance) name.Fail("the road's end is not on this road");
    end = onLane(place.Lane);
    // Forward follows the host's stations, so a lane that runs backward needs the opposite way, or
    // the ramp would be lined up against its traffic.
    return {place, host.Line.Forward(place.Station) * (host.RunsBackward(place.Lane) ? -1.0f : 1.0f)};
}

/// Makes the first and last straight run along the lanes that they touch, or on into their tunnels.
void FitEnds(RoadPlan& road, std::vector<Vec3>& corners, const Content& source, const std::vector<RoadPlan>& older) {
    Vec3& first = corners.front();
    Vec3& second = corners[1];
    Vec3& last = corners.back();
    Vec3& lastButOne = corners[corners.size() - 2];
    // Moves the corner squarely onto the lane's line. With the end at (0, 0), `away` along the
    // first axis and the corner at (12, 1), the lead is 12 and the corner goes to (12, 0). A lead
    // below 1 means that it lies behind the end or too close to it.
    const auto alignWith = [&](Vec3& corner, Vec3 end, Vec3 away) {
        const float lead = glm::dot(corner - end, away);
        if (lead < 1 || corners.size() < 3) source["points"].Fail("a ramp must first follow its lane, to a corner");
        corner = end + away * lead;
    };

    Vec3 leaving, joining;
    if (source.Has("from")) std::tie(road.From, leaving) = Snap(first, source["from"], older);
    if (source.Has("to")) std::tie(road.To, joining) = Snap(last, source["to"], older);
    // Both ends share the one corner, so aligning it with one lane could pull it off the other. It
    // goes where the two lines cross: leaving (0, 0) along x and joining (10, 10) along z, that is
    // (10, 0), which the alignments below then leave in place.
    if (road.From && road.To && corners.size() == 3) {
        const Vec3 across = glm::cross(AxisY, joining);
        second = first + leaving * glm::dot(last - first, across) / glm::dot(leaving, across);
    }
    if (road.From) alignWith(second, first, leaving);
    if (road.To) alignWith(lastButOne, last, -joining);
    // Comes after the alignment, so that a tunnel carries on straight from the corrected run.
    if (!road.From) first -= Normalized(second - first) * TunnelRun;
    if (!road.To) last += Normalized(last - lastButOne) * TunnelRun;
}

std::optional<float> HeightBeside(const RoadPlan& road, float station, const RoadPlan& other) {
    return other.HeightAt(road.Line.At(station), road.HalfWidthWithKerb() + KerbWidth);
}

// Each end starts at its host, or 1 past its tunnel's mouth, and moves inward by 0.5 while the
// road still overlaps the host. With two tunnels, a road of 100 is clear from 8 to 92.
void FindClearStretch(RoadPlan& road, const std::vector<RoadPlan>& older) {
    const float length = road.Line.Length();
    const auto touches = [&](float station, const LanePlace& host) {
        return older[host.Road].HeightAt(road.Line.At(station), road.HalfWidth());
    };
    road.ClearFrom = road.From ? 0 : TunnelRun + 1;
    road.ClearTo = road.To ? length : length - TunnelRun - 1;
    while (road.From && road.ClearFrom < length && touches(road.ClearFrom, *road.From)) road.ClearFrom += 0.5f;
    while (road.To && road.ClearTo > 0 && touches(road.ClearTo, *road.To)) road.ClearTo -= 0.5f;
}

/// One landing for each time that the road has to be above an older one.
void AddBridges(std::vector<Landing>& landings, const RoadPlan& road, const RoadPlan& other, bool alwaysOver) {
    bool spanning = false;
    for (float station : road.Line.Stations()) {
        // The hosts are among the older roads too. Without this margin the road could be made to
        // climb over the very road that it leaves or joins.
        const bool clear = station > road.ClearFrom + 2 && station < road.ClearTo - 2;
        const std::optional<float> height = clear ? HeightBeside(road, station, other) : std::nullopt;
        // An older road at about deck height or above is passed beneath, unless the file lists it
        // under "over".
        const bool over = height && (alwaysOver || *height < DeckHeight - SameLevel);
        if (over && !spanning) landings.push_back({station, station, 0});
        if (over)
            landings.back() = {landings.back().From, station, std::max(landings.back().Height, *height + DeckHeight)};
        spanning = over;
    }
}

// Landings that overlap or touch become one with the greater height: 10 to 20 at 3 and 18 to 30 at
// 5 give 10 to 30 at 5. What remains is in order, with a gap between neighbours.
std::vector<Landing> Merged(std::vector<Landing> landings) {
    std::ranges::stable_sort(landings, {}, &Landing::From);
    std::vector<Landing> merged;
    for (const Landing& next : landings) {
        if (merged.empty() || next.From > merged.back().To) {
            merged.push_back(next);
        } else {
            merged.back().To = std::max(merged.back().To, next.To);
            merged.back().Height = std::max(merged.back().Height, next.Height);
        }
    }
    return merged;
}

/// The height between two landings. A ramp lies against the higher one.
float HeightBetween(const Landing& a, const Landing& b, float station) {
    const float gap = b.From - a.To;
    // Two landings at 5 with a gap of 30 stay joined at 5. With a gap of 50 the floor is 0 and
    // each ramp takes 5 * 4.2 = 21, which leaves 8 on the ground.
    const float floor = gap > WorthComingDown ? 0 : std::min(a.Height, b.Height);
    const auto ramp = [&](float top, float distance) {
        const float share = 1 - InverseLerp(0, std::min(gap, (top - floor) * EasyRunPerRise), distance);
        // Part straight and part smoothstep: the ends are eased, while the middle is 1.3 times the
        // average slope instead of the 1.5 of a pure smoothstep.
        return Lerp(floor, top, Lerp(share, glm::smoothstep(0.0f, 1.0f, share), 0.6f));
    };
    return std::max(ramp(a.Height, station - a.To), ramp(b.Height, b.From - station));
}

void SetHeights(RoadPlan& road, const Content& source, const std::vector<RoadPlan>& older) {
    const auto heightOf = [&](const std::optional<LanePlace>& host) {
        return host ? older[host->Road].Line.At(host->Station).y : 0;
    };
    // The road keeps its host's height until it is clear of it, and height 0 in a tunnel. These
    // two also cover both ends of the line, on which the lookup below relies.
    std::vector<Landing> landings{{0, road.ClearFrom, heightOf(road.From)},
                                  {road.ClearTo, road.Line.Length(), heightOf(road.To)}};
    for (const Content& point : source["points"].Items()) {
        if (point.Items().size() < 3) continue;
        // Rounding takes the line off its corners, so the height goes to the station nearest to
        // the written point.
        const float station = road.Line.Nearest(FromMap(point.Point3(MapReach))).Station;
        landings.push_back({station, station, point.Point3(MapReach).z});
    }
    const std::vector<int> over = IndexesOf(source, "over", older);
    for (int i = 0; i < std::ssize(older); ++i) {
        if (std::ranges::count(road.Meets, i) == 0)
            AddBridges(landings, road, older[i], std::ranges::count(over, i) > 0);
    }

    landings = Merged(std::move(landings));
    for (std::size_t i = 1; i < landings.size(); ++i) {
        const float run = landings[i].From - landings[i - 1].To;
        const float rise = std::abs(landings[i].Height - landings[i - 1].Height);
        const Vec3 where = road.Line.At(landings[i].From);
        // A rise of 5 needs a run of at least 10.
        if (run < rise * SteepestRunPerRise) {
            source.Fail(fmt::format("too steep before [{:.0f}, {:.0f}]: {:.1f} up or down in {:.1f}", -where.z, where.x,
                                    rise, run));
        }
    }
    road.Line.SetHeights([&](float station) {
        // Finds the first landing that does not end before the station, or else the last one. The
        // first landing starts at 0, so a station short of `next` has a landing before it and
        // next[-1] exists.
        const auto next = std::ranges::find_if(landings.begin(), landings.end() - 1,
                                               [&](const Landing& l) { return station <= l.To; });
        return station >= next->From ? next->Height : HeightBetween(next[-1], *next, station);
    });
}

void LayRoad(RoadPlan& road, const Content& source, const std::vector<RoadPlan>& older) {
    std::vector<Vec3> corners;
    for (const Content& point : source["points"].Items()) {
        corners.push_back(FromMap(point.Items().size() < 3 ? point.Point2(MapReach) : Vec2(point.Point3(MapReach))));
    }
    // Equal neighbours would leave a run without a direction for FitEnds.
    if (corners.size() < 2 || std::ranges::adjacent_find(corners) != corners.end()) {
        source["points"].Fail("expected two or more points, each apart from the last");
    }
    FitEnds(road, corners, source, older);
    if ((road.From || road.To) && road.Lanes > 1) source.Fail("only a road of one lane can fork or merge");
    road.Line = RoadLine::Rounded(corners, source.Has("radius") ? source["radius"].Float(1, MapReach) : UsualRadius);
    FindClearStretch(road, older);
    SetHeights(road, source, older);
}

void LayRing(RoadPlan& road, const Content& source) {
    const Vec3 ring = source["ring"].Point3(MapReach);
    if (ring.z < 1 || road.Lanes > 1) source["ring"].Fail("expected [right, up, radius], for a road of one lane");
    std::vector<Vec3> outline = RoundRoadPoints(ring.z, RingCorners);
    outline.pop_back();
    std::ranges::reverse(outline);  // Traffic keeps to the right, so it circles against the clock.
    for (Vec3& point : outline) point += FromMap(ring);
    road.IsRing = true;
    road.HasFountain = source.Or("fountain", false);
    road.Line = RoadLine(outline);
    // A ring builds no bridges: it holds one height all the way round, 0 unless the file gives
    // another, and is clear along its whole length.
    road.Line.SetHeights(
        [height = source.Has("height") ? source["height"].Float(-MapReach, MapReach) : 0](float) { return height; });
    road.ClearTo = road.Line.Length();
}

}  // namespace

RoadPlan ReadRoad(const Content& source, const std::vector<RoadPlan>& older) {
    source.Only({"id", "name", "points", "radius", "ring", "height", "fountain", "from", "to", "forkRate", "lanes",
                 "twoWay", "meets", "lights", "capacity", "over", "tolls", "view"});
    RoadPlan road;
    road.Id = source.Has("id") ? source["id"].Int(1) : 0;
    // A road with an id is called by it, so a name beside it would be passed over.
    if (road.Id != 0 && source.Has("name")) source["name"].Fail("a road with an id is called Road and its id");
    road.Name = road.Id != 0 ? fmt::format("Road{}", road.Id) : source["name"].String();
    // IndexOf takes the first match, so names must be unique. A road with id 7 also rules out an
    // older road named Road7.
    if (std::ranges::count(older, road.Name, &RoadPlan::Name) > 0) source.Fail("another road has this id or name");

    road.TwoWay = source.Or("twoWay", false);
    road.Lanes = road.TwoWay ? 2 : source.Has("lanes") ? source["lanes"].Int(1, 2) : 1;
    road.ForkRate = source.Has("forkRate") ? source["forkRate"].Int(1, 9) : UsualForkRate;
    road.HasLights = source.Or("lights", false);
    road.JunctionCapacity = source.Has("capacity") ? source["capacity"].Int(1) : 0;
    road.Meets = IndexesOf(source, "meets", older);
    if (source.Has("ring")) {
        LayRing(road, source);
    } else {
        LayRoad(road, source, older);
    }
    return road;
}

}  // namespace tolltown

/*
 * Turns the plan's roads into lanes of linked route nodes, which vehicles follow from one to the
 * next. A road is measured by station along its line, a lane by distance as driven, and the two
 * differ where a lane runs backward. Road by road, the constructor picks stations, places and
 * links nodes, and joins the new lanes to those they fork from or lead into. A last pass marks the
 * nodes at junctions and those that may host road events.
 */
#include "scenes/world/city_lanes.h"

#include "traffic/roads/route_authoring.h"

namespace tolltown {
namespace {

constexpr float NodeTolerance = 0.12f;  // How far the straight between two nodes may cut a curve.
constexpr float LongestGap = 8;
constexpr float LongestGapBetweenLanes = 15;  // Leaves room for a lane change.
constexpr float ShortestGap = 1.2f;
constexpr float Arrival = 2.5f;
constexpr float GiveWaySetback = 1.5f;
constexpr float RingLengthPerCar = 8.5f;  // A ring that is never full can never lock.
constexpr float EventRoom = 3;
constexpr int LaneChangeRate = 2;

const LaneChangeCreator LaneChanges{.DistanceBetweenNodesForInterNode = 14, .InterNodesDistance = 6.5f};

}  // namespace

// Its own inverse, so it also turns a distance into a station: on a backward lane of length 100,
// 30 becomes 70 and 70 becomes 30.
float CityLanes::Lane::DistanceAt(float station) const {
    return Road->RunsBackward(Index) ? Road->Line.Length() - station : station;
}

Vec3 CityLanes::Lane::At(float distance) const {
    return Road->Line.At(DistanceAt(distance), Road->LaneOffset(Index)) + AxisY * AsphaltHeight;
}

RouteNode& CityLanes::Lane::NodeNear(float distance) const {
    const Vec3 point = At(distance);
    return *std::ranges::min(
        Nodes, {}, [&](const RouteNode* node) { return glm::distance(node->Owner().LocalPosition(), point); });
}

RouteNode& CityLanes::Lane::NodeAfter(float distance) const {
    // The search leaves out the last node, which is therefore the answer when no other lies far
    // enough ahead. From distance 20, a node at 22 is passed over, being within the arrival
    // distance of 2.5, and one at 27 is taken.
    return **std::ranges::find_if(Nodes.begin(), Nodes.end() - 1, [&](const RouteNode* node) {
        return DistanceAt(Road->Line.Nearest(node->Owner().LocalPosition(), LaneWidth).Station) > distance + Arrival;
    });
}

CityLanes::CityLanes(Object& parent, const CityPlan& plan, CitySite& site)
    : _plan(&plan), _city(site.City), _forks(plan.Views.size()) {
    for (int stage = 0; stage <= plan.DrawableRoadCount(); ++stage) {
        _stages.push_back(&parent.AddChild(fmt::format("Stage{}", stage)));
        _stages.back()->Hide();
    }
    // Connect looks up lanes that already exist, so a road may only fork from or join a road that
    // stands earlier in the plan.
    for (int road = 0; road < std::ssize(plan.Roads); ++road) {
        AddLanes(road);
        Connect(road, site);
    }
    for (const Lane& lane : _lanes) MarkNodes(lane);
}

const CityLanes::Lane& CityLanes::Of(int road, int lane) const {
    // Finds the road's first lane and steps on from there, which works because AddLanes appends
    // the lanes of one road together. The road must have been added already.
    return std::ranges::find(_lanes, &_plan->Roads[road], &Lane::Road)[lane];
}

std::vector<float> CityLanes::NodeStations(int index) const {
    const RoadPlan& road = _plan->Roads[index];
    std::vector<float> stations;
    // Stations where other roads fork off or join come first, so that a node stands exactly there
    // and the outline has to fit around them.
    for (const RoadPlan& ramp : _plan->Roads) {
        for (const std::optional<LanePlace>& join : {ramp.From, ramp.To}) {
            if (join && join->Road == index) stations.push_back(join->Station);
        }
    }
    // A node for the line at which the ramp waits; GiveWay looks for it at this same station.
    if (road.To) stations.push_back(road.ClearTo - GiveWaySetback);

    const bool changesLanes = road.Lanes > 1 && !road.TwoWay;
    std::vector<float> outline = road.Line.Outline(NodeTolerance, changesLanes ? LongestGapBetweenLanes : LongestGap);
    if (!road.EndsInTunnel()) outline.pop_back();  // The lane that it joins has a node there.
    // The start goes too: vehicles come from the fork node in the lane that this road leaves.
    if (road.From) outline.erase(outline.begin());
    if (road.EndsInTunnel()) outline.insert(outline.end(), {road.Line.Length() - TunnelRun / 3, TunnelRun / 3});
    for (float station : outline) {
        const auto crowds = [&](float other) { return std::abs(other - station) < ShortestGap; };
        // Compares with the outline points accepted so far as well as the joins. With a join at
        // 40, a point at 40.9 is dropped and one at 41.5 stays.
        if (std::ranges::none_of(stations, crowds)) stations.push_back(station);
    }
    std::ranges::sort(stations);
    return stations;
}

void CityLanes::AddLanes(int index) {
    const RoadPlan& road = _plan->Roads[index];
    const std::vector<float> stations = NodeStations(index);
    const std::size_t first = _lanes.size();
    for (int i = 0; i < road.Lanes; ++i) {
        Object& object = _stages[road.Stage]->AddChild(fmt::format("{}Lane{}", road.Name, i));
        Lane lane{&road, i, &object.Add<Route>()};
        // Nodes are placed in order of station for each lane, and a lane that runs backward is
        // turned round afterwards. `At` expects a distance, hence the conversion.
        for (float station : stations) AddRouteNode(object, lane.At(lane.DistanceAt(station)));
        if (road.RunsBackward(i)) {
            ReverseRoad(object);
        } else {
            SetRouteNodes(object);
        }
        _lanes.push_back(lane);
    }
    // Comes before the nodes are collected, so that any it leaves under these lanes are collected
    // with the rest.
    if (road.Lanes > 1 && !road.TwoWay)
        LaneChanges.CreatLaneBetweenRoutes(_lanes[first].Path->Owner(), _lanes.back().Path->Owner());

    for (Lane& lane : std::span(_lanes).subspan(first)) {
        for (RouteNode* node : lane.Path->Owner().GetAllInChildren<RouteNode>()) {
            node->ConnectedCityData = _city;
            node->LaneChangeRate = LaneChangeRate;
            // The other methods rely on driving order here: the front node is where the lane
            // begins and the back node where it ends.
            lane.Nodes.push_back(node);
        }
    }
    if (road.IsRing) {
        const Lane& ring = _lanes.back();
        // Closes the loop, so that vehicles go round instead of stopping at the last node.
        ring.Nodes.back()->NextNodes.emplace_back(ring.Nodes.front());
        ring.Path->CheckForCapasity = true;
        // A ring of length 60 gets room for 7 vehicles, from 60 / 8.5 = 7.06.
        ring.Path->Capasity = ToInt(road.Line.Length() / RingLengthPerCar);
    }
}

void CityLanes::Connect(int index, CitySite& site) {
    const RoadPlan& road = _plan->Roads[index];
    const Lane& ramp = Of(index, 0);
    if (road.From) {
        const Lane& host = Of(road.From->Road, road.From->Lane);
        RouteNode& fork = host.NodeNear(host.DistanceAt(road.From->Station));
        // The fork keeps its next nodes and offers the ramp as a lane change, so vehicles can
        // still drive straight on. It must not be the host's last node, since its first next node
        // is recorded for the site below.
        fork.LaneChangeNodes = {ramp.Nodes.front()};
        fork.LaneChangeRate = road.ForkRate;
        // True only for a fork that a later drawing opens; a ramp of the same stage as its host is
        // there from the start.
        fork.CheckForDrawLaneChange = host.Road->Stage < road.Stage;
        if (fork.CheckForDrawLaneChange) _forks[road.Stage] = &fork;
        site.Forks.push_back({fork, fork.NextNodes.front(), ramp.Nodes.front()});
    }
    if (road.To) {
        const Lane& host = Of(road.To->Road, road.To->Lane);
        ramp.Nodes.back()->NextNodes.emplace_back(host.NodeNear(host.DistanceAt(road.To->Station)));
        // Only rings check their capacity here, so a ramp into an ordinary road has no waiting
        // line.
        if (host.Path->CheckForCapasity) GiveWay(ramp, host);
    }
}

// A vehicle asks for room when its next node is in another lane. Handing the ramp's last nodes to the host makes it
// ask, and wait, while it is still out of the host's way.
void CityLanes::GiveWay(const Lane& ramp, const Lane& host) {
    const RouteNode& line = ramp.NodeNear(ramp.Road->ClearTo - GiveWaySetback);
    // Walks back from the ramp's end and stops at the line's node, which stays with the ramp. Only
    // the parents change: `ramp.Nodes` still lists the nodes that were handed over.
    for (auto node = ramp.Nodes.rbegin(); *node != &line; ++node) (*node)->Owner().SetParent(host.Path->Owner());
}

void CityLanes::MarkNodes(const Lane& lane) {
    const RoadPlan& road = *lane.Road;
    for (RouteNode* node : lane.Nodes) {
        const Vec3 position = node->Owner().LocalPosition();
        // A node counts as a junction when any other road, of whatever stage, passes within a
        // lane's width of it.
        node->JunctionNode = std::ranges::any_of(
            _plan->Roads, [&](const RoadPlan& other) { return &other != &road && other.Carries(position, LaneWidth); });
        if (!road.StartsInTunnel() || node->JunctionNode) continue;

        const float station = road.Line.Nearest(position, LaneWidth).Station;
        const auto isBeside = [&](std::size_t toll) {
            // Measures from the middle between a toll's two gates. Gates at 50 and 56 give a half
            // of 3 and a middle of 53, so stations between 47 and 59 are ruled out.
            const float half = (road.SecondGates[toll] - road.Tolls[toll]) / 2;
            return std::abs(road.Tolls[toll] + half - station) < EventRoom + half;
        };
        // Events keep 6 from the start of the clear stretch and 3 from its end, and must be in
        // view at the road's own stage, away from tolls, with no other road alongside.
        const bool hostsEvents = station > road.ClearFrom + 2 * EventRoom && station < road.ClearTo - EventRoom &&
                                 _plan->Views[road.Stage].Shows(position) &&
                                 std::ranges::none_of(std::views::iota(std::size_t{0}, road.Tolls.size()), isBeside) &&
                                 _plan->IsAlone(road, station - 1, station + 1);
        node->CanBeAccident = node->CanBeBreakdown = node->CanBeRoadWork = hostsEvents;
        if (hostsEvents) node->Spawner = lane.Nodes.front();
    }
}

BoxCollider& AddTrigger(Object& object, int layer, Vec3 size) {
    object.Layer = layer;
    auto& trigger = object.Add<BoxCollider>();
    trigger.IsTrigger = true;
    trigger.Size = size;
    // Raises the box by half its height, so that it stands on the object's origin instead of being
    // centred on it.
    trigger.Center = AxisY * size.y / 2.0f;
    return trigger;
}

}  // namespace tolltown

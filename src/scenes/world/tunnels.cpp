#include "scenes/world/tunnels.h"

#include "traffic/roads/route_authoring.h"

namespace tolltown {
namespace {

constexpr float Depth = 4.5f;  // More than any vehicle is high.
constexpr float Slope = 8;     // The run in which a tunnel gets that deep, still under its mound.
constexpr float Step = 2.5f;
constexpr float LongestTunnel = 110;
constexpr float Aligned = 0.9f;

/// An end of a lane inside a tunnel, in world space.
struct Portal {
    const CityLanes* City;
    const CityLanes::Lane* Lane;
    RouteNode* Node;
    Vec3 Heading;

    Vec3 Position() const { return Node->Owner().Position(); }
};

Portal PortalOf(const CityLanes& city, const CityLanes::Lane& lane, bool entry) {
    const float distance = entry ? 0 : lane.Road->Line.Length() - 1;
    return {&city, &lane, entry ? lane.Nodes.front() : lane.Nodes.back(),
            Normalized(lane.At(distance + 1) - lane.At(distance))};
}

/// A node in a lane of its own, so that a vehicle bound for it changes to its city.
RouteNode& AddTunnelNode(Object& parent, CityData& city, Vec3 position) {
    Object& lane = parent.AddChild("Tunnel");
    lane.Add<Route>();
    RouteNode& node = AddRouteNode(lane, lane.ToLocal(position));
    node.ConnectedCityData = city;
    return node;
}

RouteNode& AddBeside(const Portal& portal, Vec3 offset) {
    return AddTunnelNode(portal.City->StageRoot(portal.Lane->Road->Stage), portal.City->City(),
                         portal.Position() + offset);
}

/// Replaces the node of an entry by the one from which vehicles climb to it.
void AddClimb(Portal& entry) {
    RouteNode& foot = AddBeside(entry, -entry.Heading * Slope - AxisY * Depth);
    foot.TunnelEndToRoadNode = true;
    foot.NextNodes = {entry.Node};
    entry.Node = &foot;
}

void Dig(const Portal& exit, std::vector<Portal> entries) {
    const auto distance = [&](const Portal& entry) { return glm::distance(entry.Position(), exit.Position()); };
    std::erase_if(entries, [&](const Portal& entry) {
        const bool ahead = glm::dot(entry.Position() - exit.Position(), exit.Heading) > Slope;
        return entry.City == exit.City || !ahead || glm::dot(entry.Heading, exit.Heading) < Aligned ||
               distance(entry) > LongestTunnel;
    });
    if (entries.empty()) return;

    // A tunnel's exit leads to the last of its candidates that is there, so the nearest comes last.
    std::ranges::stable_sort(entries, std::greater(), distance);
    const CityLanes& neighbour = *entries.back().City;
    RouteNode& beyond = AddTunnelNode(neighbour.City().Owner(), neighbour.City(),
                                      exit.Position() + exit.Heading * Slope - AxisY * Depth);
    beyond.TunnelRouteNode = true;
    for (const Portal& entry : entries) {
        if (entry.City == &neighbour) beyond.NextNodes.emplace_back(entry.Node);
    }

    RouteNode& border = AddBeside(exit, exit.Heading * Step);
    border.TunnelStartRoadEndNode = border.ChangeCityChecker = true;
    RouteNode& end = AddBeside(exit, exit.Heading * (Step + 1));
    border.NextNodes = {end, beyond};
    exit.Node->NextNodes = {border, end};  // Half of the trips end here, or the neighbour's entry would choke.
}

}  // namespace

void DigTunnels(std::span<const CityLanes> cities) {
    std::vector<Portal> entries;
    std::vector<Portal> exits;
    for (const CityLanes& city : cities) {
        for (const CityLanes::Lane& lane : city.All()) {
            if (lane.Road->StartsInTunnel()) entries.push_back(PortalOf(city, lane, true));
            if (lane.Road->EndsInTunnel()) exits.push_back(PortalOf(city, lane, false));
        }
    }
    for (Portal& entry : entries) AddClimb(entry);
    for (const Portal& exit : exits) Dig(exit, entries);
}

}  // namespace tolltown

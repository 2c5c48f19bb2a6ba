// Tools with which the road graph is put together. A lane is an object whose children each carry a RouteNode.
#pragma once

#include <vector>

#include "traffic/roads/route_node.h"

namespace tolltown {

/// A new last child of `lane`, not yet linked to any other.
RouteNode& AddRouteNode(Object& lane, Vec3 localPosition);

/// Links every node to the child after it, and keeps the links that it has.
void SetNextSiblings(Object& lane);
void SetRouteNodes(Object& lane);    ///< The same, after dropping links to nodes that are gone.
void ClearRouteNodes(Object& lane);  ///< The same, after dropping all links: a plain chain.
void ReverseRoad(Object& lane);
void MirrorRoads(Object& lane);  ///< Across the plane z = 0.

/// Lets vehicles switch between two parallel lanes, by putting pairs of nodes into the long gaps of both and linking
/// them crosswise.
struct LaneChangeCreator {
    struct LaneNodeDistCount {
        int NodeCount;
        float Distance;  ///< A gap longer than this gets NodeCount nodes.
    };

    float DistanceBetweenNodesForInterNode = 0;         ///< Only longer gaps get nodes.
    float InterNodesDistance = 0;                       ///< Between the new nodes.
    std::vector<LaneNodeDistCount> LaneNodeDistCounts;  ///< By rising distance.

    void CreatLaneBetweenRoutes(Object& route1, Object& route2) const;
    int SetLoopCount(float gap) const;

private:
    std::vector<RouteNode*> Insert(Object& lane, int before, int count) const;
};

/// Points around the origin for a circular road, a whole number of degrees apart and clockwise from one step past +z.
/// Two more than `nodeCount`, so that a spline through them closes.
std::vector<Vec3> RoundRoadPoints(float radius, int nodeCount);

/// Gives each node under `target` the road events of the node at the same place in the tree of `model`.
void AddRoadEncounters(Object& model, Object& target);

/// For looking at a graph, and picking its nodes: these add or remove a ball on every node under `root`.
void AddSphereMesh(Object& root, const MeshRef& sphere);
void RemoveSphereMesh(Object& root);
void AddSphereCollider(Object& root);
void RemoveSphereCollider(Object& root);

}  // namespace tolltown

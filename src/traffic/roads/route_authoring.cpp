/*
 * Builds and edits the node graph of lanes, where child order is driving order and NextNodes holds
 * the links. Functions that add or reorder children leave the links to a later pass, which joins
 * each node to the child after it. Lane changes are made by inserting matching nodes into two
 * lanes and linking them crosswise before that pass.
 */
#include "traffic/roads/route_authoring.h"

namespace tolltown {
namespace {

// Each child of the lane must carry a RouteNode, since the result is dereferenced unchecked.
RouteNode& NodeAt(const Object& lane, int index) {
    return *lane.Child(index).Get<RouteNode>();
}

template <class Part, class... Args>
void AddToNodes(Object& root, const Args&... args) {
    for (RouteNode* node : root.GetAllInChildren<RouteNode>()) {
        // Nodes that already have the part are skipped, so a second run adds no duplicates.
        if (!node->Owner().Get<Part>()) node->Owner().Add<Part>(args...);
    }
}

template <class Part>
void RemoveFromNodes(Object& root) {
    for (RouteNode* node : root.GetAllInChildren<RouteNode>()) {
        // Takes off whatever Part the node has, even one that AddToNodes did not put there.
        if (Part* part = node->Owner().Get<Part>()) part->Destroy();
    }
}

}  // namespace

RouteNode& AddRouteNode(Object& lane, Vec3 localPosition) {
    return lane.AddChild("RouteNode", localPosition).Add<RouteNode>();
}

void SetNextSiblings(Object& lane) {
    for (int i = 1; i < lane.ChildCount(); ++i) AddOnce(NodeAt(lane, i - 1).NextNodes, NodeAt(lane, i));
}

void SetRouteNodes(Object& lane) {
    for (int i = 0; i < lane.ChildCount(); ++i) std::erase(NodeAt(lane, i).NextNodes, nullptr);
    SetNextSiblings(lane);
}

void ClearRouteNodes(Object& lane) {
    for (int i = 0; i < lane.ChildCount(); ++i) NodeAt(lane, i).NextNodes.clear();
    SetNextSiblings(lane);
}

void ReverseRoad(Object& lane) {
    // Moving each child in turn to the front reverses the order: A B C becomes B A C, then C B A.
    // The old links point the wrong way after that, so they are all cleared.
    for (int i = 1; i < lane.ChildCount(); ++i) lane.Child(i).SetSiblingIndex(0);
    ClearRouteNodes(lane);
}

void MirrorRoads(Object& lane) {
    for (Object& node : lane.Children()) node.SetPosition(node.Position() * Vec3{1, 1, -1});
}

// The last entry that the gap exceeds wins, which is why the list must rise. With 3 nodes above 5
// and 4 nodes above 10, a gap of 7 gets 3, and a gap of 4 gets the default 2.
int LaneChangeCreator::SetLoopCount(float gap) const {
    int count = 2;
    for (const LaneNodeDistCount& entry : LaneNodeDistCounts) {
        if (entry.Distance < gap) count = entry.NodeCount;
    }
    return count;
}

void LaneChangeCreator::CreatLaneBetweenRoutes(Object& route1, Object& route2) const {
    // From last to first, so that an insertion does not shift the gaps that are still to come.
    for (int end = std::min(route1.ChildCount(), route2.ChildCount()) - 1; end > 0; --end) {
        // Only route1 is measured; route2 gets the same number of nodes at the same index, so that
        // they pair up.
        const float gap = glm::distance(route1.Child(end - 1).Position(), route1.Child(end).Position());
        if (gap <= DistanceBetweenNodesForInterNode) continue;

        const int count = SetLoopCount(gap);
        const std::vector<RouteNode*> first = Insert(route1, end, count);
        const std::vector<RouteNode*> second = Insert(route2, end, count);
        // Each new node leads to the next one along in the other lane, so a change also moves
        // forward. The last of each set has no such link.
        for (int k = 1; k < count; ++k) {
            first[k - 1]->LaneChangeNodes.emplace_back(second[k]);
            second[k - 1]->LaneChangeNodes.emplace_back(first[k]);
        }
    }
    SetRouteNodes(route1);
    SetRouteNodes(route2);
}

std::vector<RouteNode*> LaneChangeCreator::Insert(Object& lane, int before, int count) const {
    // Both ends are read before the loop, because inserting shifts the child at `before`.
    const Vec3 from = lane.Child(before - 1).LocalPosition();
    const Vec3 to = lane.Child(before).LocalPosition();
    const Vec3 stride = Normalized(to - from) * InterNodesDistance;
    // Three nodes lie at -1, 0 and 1 strides from the middle of the gap; two lie at 0 and 1, a
    // little towards the far end.
    const int beforeMiddle = (count - 1) / 2;

    std::vector<RouteNode*> nodes;
    for (int k = 0; k < count; ++k) {
        nodes.push_back(&AddRouteNode(lane, Lerp(from, to, 0.5f) + stride * static_cast<float>(k - beforeMiddle)));
        nodes.back()->Owner().SetSiblingIndex(before + k);
    }
    return nodes;
}

std::vector<Vec3> RoundRoadPoints(float radius, int nodeCount) {
    // Whole-number division, so nodeCount must be from 1 to 360. With 8 nodes the step is 45
    // degrees, and the ninth and tenth points repeat the first two.
    const int degreesPerStep = 360 / nodeCount;
    std::vector<Vec3> points;
    for (int step = 1; step <= nodeCount + 2; ++step) {
        points.push_back(Euler(0, static_cast<float>(step * degreesPerStep), 0) * AxisZ * radius);
    }
    return points;
}

void AddRoadEncounters(Object& model, Object& target) {
    const auto from = model.GetAllInChildren<RouteNode>();
    const auto to = target.GetAllInChildren<RouteNode>();
    // Nodes are paired by their order in the two lists, and surplus nodes of the longer one are
    // left as they are.
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        to[i]->CanBeAccident = from[i]->CanBeAccident;
        to[i]->CanBeBreakdown = from[i]->CanBeBreakdown;
        to[i]->CanBeRoadWork = from[i]->CanBeRoadWork;
    }
}

void AddSphereMesh(Object& root, const MeshRef& sphere) {
    AddToNodes<MeshRenderer>(root, sphere);
}

void RemoveSphereMesh(Object& root) {
    RemoveFromNodes<MeshRenderer>(root);
}

void AddSphereCollider(Object& root) {
    AddToNodes<SphereCollider>(root);
}

void RemoveSphereCollider(Object& root) {
    RemoveFromNodes<SphereCollider>(root);
}

}  // namespace tolltown

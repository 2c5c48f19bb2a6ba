// The arrow road at each fork. Its place for road events lies on the branch just beyond the fork, so that it exists
// only once the branch is drawn; the switch starts pointing down the branch, into the block, and a tap sends the
// traffic straight on.

#include "art/kit.h"
#include "art/models/road_events.h"
#include "art/roads/road_shape.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "scenes/encounters/encounters.h"
#include "scenes/world/city_lanes.h"
#include "scenes/world/world.h"
#include "shell/layers.h"
#include "traffic/encounters/arrow_road.h"

namespace tolltown {
namespace {

constexpr float ClearOfHostLane = 3.5f;  // How far the branch must have turned away where the event stands.
constexpr float ClearOfFork = 16;        // So that the marker over the event leaves the switch in sight.
constexpr int BranchNodesToSearch = 6;
constexpr float TriggerLength = 9;
constexpr Vec3 TriggerSize{2.2f, 2, TriggerLength};
constexpr float BoardScale = 2.2f;
constexpr float BoardFaceHeight = 2.95f;
// Units of the board, whose disc is 4.2 across: the press reaches a little past the disc, so that a finger's 44 pixels
// fit on it also where a narrow or wide window shows the city smaller.
constexpr float BoardTapSide = 6;
constexpr float BoardTapHeight = 3.4f;  // From the foot of the post to above the arrows.
constexpr float TurnoutAhead = 3.5f;
constexpr float SideArrowTurn = 40;

Vec3 Level(Vec3 v) {
    v.y = 0;
    return glm::length(v) > 0 ? Normalized(v) : AxisZ;
}

/// Right of `forward`, on the level, in this left-handed world.
Vec3 RightOf(Vec3 forward) {
    return {forward.z, 0, -forward.x};
}

float DistanceFromLine(Vec3 point, Vec3 origin, Vec3 direction) {
    const Vec3 offset = point - origin;
    return glm::length(offset - direction * glm::dot(offset, direction));
}

/// The first node of the branch that stands clear of the host lane and of the fork, if any does soon enough.
RouteNode* EventPlaceOn(const Fork& fork, Vec3 forward) {
    const Vec3 origin = fork.Node->Owner().Position();
    RouteNode* node = fork.Branch;
    for (int i = 0; node && i < BranchNodesToSearch; ++i) {
        const Vec3 place = node->Owner().Position();
        const bool clear = DistanceFromLine(place, origin, forward) >= ClearOfHostLane &&
                           glm::distance(place, origin) >= ClearOfFork && !node->JunctionNode;
        if (clear) return node;
        node = node->NextNodes.empty() ? nullptr : node->NextNodes.front().Get();
    }
    return nullptr;
}

Object& AddMesh(Object& parent, std::string name, MeshRef shape, Vec3 at = {}, float yaw = 0) {
    Object& object = parent.AddChild(std::move(name), at);
    object.SetLocalRotation(Euler(0, yaw, 0));
    object.Add<MeshRenderer>(std::move(shape));
    return object;
}

ArrowBox& BuildBoard(Object& arrowRoad, Vec3 at, Vec3 forward, int side) {
    Object& board = arrowRoad.AddChild("ArrowBox");
    board.Layer = Layers::Default;  // Out of the sensors' way, and pressable.
    board.SetPosition(at).SetLocalScale(BoardScale).LookAt(at + forward);
    board.Add<MeshRenderer>(Models::ArrowSwitchBoard());
    auto& collider = board.Add<BoxCollider>();
    collider.StandOnGround({BoardTapSide, BoardTapHeight, BoardTapSide});

    board.Add<KeepsClear>();  // The signs of the buildings around the fork step aside, so the board is in sight.
    auto& box = board.Add<ArrowBox>();
    const std::array<float, 3> yaws{-90, 0, 90};
    for (int arrow = ArrowBox::LEFT; arrow <= ArrowBox::RIGHT; ++arrow) {
        const float yaw = yaws[arrow];
        Object& object = board.AddChild(std::array{"Left", "Up", "Right"}[arrow], {0, BoardFaceHeight + 0.05f, 0});
        object.SetLocalRotation(Euler(0, yaw, 0));
        AddMesh(object, "Arrow", Models::SwitchArrow(false), {0, 0, 0.2f});
        Object& lit = AddMesh(object, "Lit", Models::SwitchArrow(true), {0, 0.01f, 0.2f});
        lit.SetSiblingIndex(0);  // The highlight is the first child.
        lit.Hide();
        object.SetActive(arrow == ArrowBox::UP || arrow == side);
        box.ArrowObjects[arrow] = object;
    }
    return box;
}

ArrowRoadTurnout& BuildTurnout(Object& arrowRoad, Vec3 at, Vec3 forward, int side) {
    Object& turnout = arrowRoad.AddChild("ArrowTurnout");
    turnout.Layer = Layers::Default;
    turnout.SetPosition(at - AxisY * 1.0f).LookAt(at - AxisY + forward);
    auto& display = turnout.Add<ArrowRoadTurnout>();
    const Material painted{.Paint = Colors::White.WithAlpha(0), .CastsShadow = false};
    Object& up = turnout.AddChild("UpArrow", {0, 0.06f, 0});
    display.UpArrowImage = up.Add<MeshRenderer>(Models::SwitchArrow(true), painted);
    Object& aside = turnout.AddChild("SideArrow", {0, 0.07f, 0});
    aside.SetLocalRotation(Euler(0, side == ArrowBox::RIGHT ? SideArrowTurn : -SideArrowTurn, 0));
    display.RightArrowImage = aside.Add<MeshRenderer>(Models::SwitchArrow(true), painted);
    return display;
}

void BuildArrowRoad(const Fork& fork) {
    RouteNode& node = *fork.Node;
    const Vec3 origin = node.Owner().Position();
    const Vec3 forward = Level(fork.Straight->Owner().Position() - origin);
    RouteNode* place = EventPlaceOn(fork, forward);
    if (!place) return;
    const int side =
        glm::dot(fork.Branch->Owner().Position() - origin, RightOf(forward)) > 0 ? ArrowBox::RIGHT : ArrowBox::LEFT;

    Object& root = node.Owner().AddChild("ArrowRoad");
    auto& arrowRoad = root.Add<ArrowRoad>();
    ArrowBox& box = BuildBoard(root, origin, forward, side);
    box.UpNode = fork.Straight;
    (side == ArrowBox::RIGHT ? box.RightNode : box.LeftNode) = fork.Branch;
    box.ProblemNode = side;
    box.LastSelectedArrow = side;

    Object& trigger = root.AddChild("ArrowRoadTriggerBox");
    trigger.SetPosition(origin - forward * (TriggerLength / 2)).LookAt(origin);
    AddTrigger(trigger, Layers::RoadSignal, TriggerSize);
    trigger.Add<ArrowRoadTriggerBox>().Box = box;

    ArrowRoadTurnout& turnout = BuildTurnout(root, origin + forward * TurnoutAhead, forward, side);
    turnout.ArrowBox = box;
    box.ArrowRoadTurnout = turnout;

    arrowRoad.Arrows = box.Owner();
    arrowRoad.ArrowRoadTriggerBox = trigger;
    arrowRoad.ArrowTurnout = turnout.Owner();
    SetActive({arrowRoad.Arrows, arrowRoad.ArrowRoadTriggerBox, arrowRoad.ArrowTurnout}, false);

    place->CanBeAccident = place->CanBeBreakdown = place->CanBeRoadWork = true;
    place->CanShowArrowTutorial = true;
    place->ArrowRoadNode = node;
    place->Spawner = node.Spawner ? node.Spawner.Get() : node.GetRoute()->Owner().GetInChildren<RouteNode>();
    place->RouteNodesForSetOnEncounter = {node};
}

void BuildTutorial(GameScene& scene) {
    // On the city's screen, under the pop-ups and the other screens, which would leave it pointing at nothing.
    Object& panel = AddElement(scene.Hud, "ArrowRoadTutorial", Sized(0, 0));
    panel.Hide();
    Kit::TapHand(panel, "Hand");
    ArrowRoadTutorialManager::Instance->Panel = panel;
    RewardedAdsIntervalManager::Instance->ArrowRoadTutorial = panel;
}

}  // namespace

void BuildArrowRoads(GameScene& scene) {
    for (const CitySite& site : WorldMap::Instance->Cities) {
        for (const Fork& fork : site.Forks) BuildArrowRoad(fork);
    }
    BuildTutorial(scene);
}

}  // namespace tolltown

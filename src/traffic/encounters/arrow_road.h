// The arrow road: in its variant of the road events, an event at a fork does not wait for payment. A switch over the
// fork points into the blocked way, and the traffic queues; a tap turns it to another way, and the vehicles that
// reach it are sent there. All of these sit under the fork's node, and stay hidden while no event holds it.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "traffic/roads/route_node.h"

namespace tolltown {

class ArrowBox;

/// Switches the arrow road of a node on and off.
class ArrowRoad : public Component {
public:
    Ref<Object> Arrows;  ///< Carries the ArrowBox.
    Ref<Object> ArrowRoadTriggerBox;
    Ref<Object> ArrowTurnout;

    void ActivateArrowRoad();
    void DisableArrowRoad();
};

/// The meshes of one arm of the turnout.
struct ArrowRoadTurnoutPart {
    std::vector<Ref<MeshRenderer>> Meshes;
};

/// The chosen way, painted on the road: its arrow blinks.
class ArrowRoadTurnout : public Component {
public:
    ArrowRoadTurnoutPart LeftArrow, UpArrow, RightArrow, RootArrow;
    Ref<tolltown::ArrowBox> ArrowBox;
    Ref<MeshRenderer> RightArrowImage;  ///< Also for the left way, turned by the scene.
    Ref<MeshRenderer> UpArrowImage;

    void SelectArrow(int arrow);
    void HideArm(int arrow);

    void Start() override;
    void OnEnable() override;

private:
    static constexpr float Raise = 1;  // It is authored this much below where it shows.
    static constexpr float BlinkSeconds = 0.5f;

    void HideArmMeshes();

    Ref<MeshRenderer> _selectedArrowImage;
    int _selectedDirection = 1;
};

/// The switch that the player taps. Its arrow objects are in the order of Arrows; an inactive one is a way that this
/// fork lacks. The first child of each lights up while it is chosen.
class ArrowBox : public Component {
public:
    enum Arrows : int { LEFT, UP, RIGHT };

    std::array<Ref<Object>, 3> ArrowObjects;
    Ref<RouteNode> SelectedNode;  ///< Where the chosen way leads.
    Ref<RouteNode> LeftNode, UpNode, RightNode;
    int LastSelectedArrow = UP;
    int ProblemNode = UP;  ///< The blocked way.
    Ref<tolltown::ArrowRoadTurnout> ArrowRoadTurnout;

    /// Points into the block, and asks for the tutorial.
    void Activate();

    /// The next way that exists, in the cycle left, up, right.
    void ClickOnArrowBox();
    void SelectArrow(int arrow);
    void Disable();

    RouteNode* TargetOf(int arrow) const;
    bool PointsIntoBlock() const { return LastSelectedArrow == ProblemNode; }

    void Start() override;
    void OnPress() override { ClickOnArrowBox(); }

private:
    Ref<RouteNode> _myNode;  // The fork that owns the arrow road.
};

/// On the lane before the switch: it holds the vehicles while the switch points into the block, and sends them the
/// chosen way otherwise.
class ArrowRoadTriggerBox : public Component {
public:
    Ref<ArrowBox> Box;

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// The hint that points at the first switch. The first tap on any switch completes it for good.
class ArrowRoadTutorialManager : public Manager<ArrowRoadTutorialManager> {
public:
    static constexpr auto SavedKey = "ArrowRoadTutorial";

    Ref<Object> Panel;  ///< Its position is the switch's on the screen.

    void ActivateTutorial(Vec3 position);
    void DisableTutorial();
    void RoadEncounterOver() { SetActive(Panel, false); }
    bool TutorialCompleted() const { return _tutorialCompleted; }

    void Start() override;
    void LateUpdate() override;

private:
    bool _tutorialCompleted = false;
    Vec3 _position;
};

}  // namespace tolltown

/*
 * Runs the switch at a fork and steers vehicles by it. Activation points the ArrowBox into the
 * blocked way and copies that choice to the fork's RouteNode; a tap moves the choice on, and the
 * turnout repaints to match. The trigger box reads the current choice again on every stay call, so
 * a tap also frees vehicles that are already waiting inside it. ArrowBox::SelectArrow() does not
 * touch LastSelectedArrow, on which PointsIntoBlock() depends, so both callers set it first.
 */
#include "traffic/encounters/arrow_road.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {

void ArrowRoad::ActivateArrowRoad() {
    if (Arrows) {
        if (auto* box = Arrows->Get<ArrowBox>()) box->Activate();
    }
    SetActive({Arrows, ArrowRoadTriggerBox, ArrowTurnout}, true);
}

void ArrowRoad::DisableArrowRoad() {
    SetActive({Arrows, ArrowRoadTriggerBox, ArrowTurnout}, false);
    if (auto* node = Owner().GetInParents<RouteNode>()) node->SelectedNode = nullptr;
}

// The result is null where the scene sets no node for a way; the trigger box then holds vehicles
// as if that way were blocked.
RouteNode* ArrowBox::TargetOf(int arrow) const {
    switch (arrow) {
        case LEFT: return LeftNode;
        case RIGHT: return RightNode;
        default: return UpNode;
    }
}

void ArrowBox::Start() {
    for (int arrow = LEFT; arrow <= RIGHT; ++arrow) {
        if (ArrowObjects[arrow] && !ArrowObjects[arrow]->IsActive() && ArrowRoadTurnout)
            ArrowRoadTurnout->HideArm(arrow);
    }
}

void ArrowBox::Activate() {
    ArrowRoadTutorialManager::Instance->ActivateTutorial(Owner().Position());
    // The fork must be found before SelectArrow() runs, because that copies the chosen node into
    // it.
    _myNode = Owner().Parent() ? Owner().Parent()->GetInParents<RouteNode>() : nullptr;
    if (_myNode) _myNode->ProblemNode = TargetOf(ProblemNode);
    // Makes PointsIntoBlock() true again, wherever the last tap had left the switch, so vehicles
    // are held until the player turns it.
    LastSelectedArrow = ProblemNode;
    SelectArrow(ProblemNode);
}

void ArrowBox::SelectArrow(int arrow) {
    // Every light goes out first, so that only the chosen arrow's is lit afterwards.
    for (const Ref<Object>& object : ArrowObjects) {
        if (object && object->ChildCount() > 0) object->Child(0).Hide();
    }
    SelectedNode = TargetOf(arrow);
    if (ArrowRoadTurnout) ArrowRoadTurnout->SelectArrow(arrow);
    if (_myNode) _myNode->SelectedNode = SelectedNode;
    if (const Ref<Object>& chosen = ArrowObjects.at(arrow); chosen && chosen->ChildCount() > 0) chosen->Child(0).Show();
}

void ArrowBox::ClickOnArrowBox() {
    ArrowRoadTutorialManager::Instance->DisableTutorial();
    int arrow = LastSelectedArrow;
    // From UP (1) the tries are 2, 0, 1: if RIGHT is inactive, LEFT is taken. The third try
    // returns to the starting arrow, so a fork with one active way selects it again, and one with
    // none changes nothing.
    for (int tried = 0; tried < 3; ++tried) {
        arrow = (arrow + 1) % 3;
        if (ArrowObjects[arrow] && ArrowObjects[arrow]->IsActive()) {
            LastSelectedArrow = arrow;
            SelectArrow(arrow);
            return;
        }
    }
}

// Clears only the fork's choice. The box keeps its own until the next Activate() resets it.
void ArrowBox::Disable() {
    if (_myNode) _myNode->SelectedNode = nullptr;
}

void ArrowRoadTurnout::Start() {
    Owner().SetLocalPosition(Owner().LocalPosition() + AxisY * Raise);
}

void ArrowRoadTurnout::OnEnable() {
    // Agrees with ArrowBox::Activate(), which ArrowRoad calls just before it shows the turnout.
    if (ArrowBox) SelectArrow(ArrowBox->ProblemNode);
}

void ArrowRoadTurnout::SelectArrow(int arrow) {
    _selectedDirection = arrow;
    _selectedArrowImage = arrow == tolltown::ArrowBox::UP ? UpArrowImage : RightArrowImage;
    for (MeshRenderer* image : {UpArrowImage.Get(), RightArrowImage.Get()}) {
        if (!image) continue;
        // The blink loops forever, so the old one has to be killed before the alpha is zeroed, or
        // it would go on fading the arrow that is no longer chosen.
        Tweens::Kill(*image);
        image->Look.Paint.A = 0;
    }
    if (_selectedArrowImage) Tweens::Fade(_selectedArrowImage, 1, BlinkSeconds).Looped(Tween::Forever, Loop::Yoyo);
    HideArmMeshes();
}

void ArrowRoadTurnout::HideArm(int arrow) {
    ArrowRoadTurnoutPart& part = arrow == tolltown::ArrowBox::LEFT ? LeftArrow
                                 : arrow == tolltown::ArrowBox::UP ? UpArrow
                                                                   : RightArrow;
    for (const Ref<MeshRenderer>& mesh : part.Meshes) {
        if (mesh) mesh->Owner().Hide();
    }
}

void ArrowRoadTurnout::HideArmMeshes() {
    for (const ArrowRoadTurnoutPart* part : {&LeftArrow, &RightArrow, &RootArrow, &UpArrow}) {
        for (const Ref<MeshRenderer>& mesh : part->Meshes) {
            if (mesh) mesh->Owner().Hide();
        }
    }
}

void ArrowRoadTriggerBox::OnTriggerStay(Collider& other) {
    auto* sensor = other.Owner().Get<CarForwardCollider>();
    if (!sensor || !Box) return;
    CarController& car = sensor->GetMyCarController();
    // Clearing both flags also takes back an earlier release, when the switch is turned into the
    // block while the vehicle is still inside.
    if (Box->PointsIntoBlock() || !Box->SelectedNode) {
        car.DirectLookToNextNode = false;
        car.ArrowRoadWithoutProblemSelected = false;
        return;
    }
    car.WaitingForProblem = false;
    car.CurrentNode = Box->SelectedNode;
    car.NextNode = Box->SelectedNode;
    car.DirectLookToNextNode = true;
    car.ArrowRoadWithoutProblemSelected = true;
    sensor->ClearCarsWhichWaitingForProblem();
}

void ArrowRoadTutorialManager::Start() {
    _tutorialCompleted = Prefs::GetInt(SavedKey) == 1;
}

void ArrowRoadTutorialManager::ActivateTutorial(Vec3 position) {
    if (_tutorialCompleted || !Panel) return;
    _position = position;
    LateUpdate();
    Panel->Show();
}

void ArrowRoadTutorialManager::DisableTutorial() {
    if (_tutorialCompleted) return;
    // Start() reads this 1 back as completed, which keeps the hint away in later runs;
    // RoadEncounterOver() only hides the panel.
    Prefs::SetInt(SavedKey, 1);
    _tutorialCompleted = true;
    SetActive(Panel, false);
}

void ArrowRoadTutorialManager::LateUpdate() {
    // The camera may still be gliding to its view, so the hint keeps to the switch.
    const Camera* camera = Camera::Main();
    if (Panel && Panel->IsActive() && camera) Panel->SetPosition({Vec2(camera->WorldToScreen(_position)), 0});
}

}  // namespace tolltown

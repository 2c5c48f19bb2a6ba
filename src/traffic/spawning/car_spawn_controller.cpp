/*
 * Tracks which colliders are within a node's start area and mirrors the result in the node's
 * IsEmpty, which spawners read through IsFreeToSpawn. The trigger events do the regular work, and
 * CheckInsideObjs corrects the list when a vehicle left without an exit event. The second class
 * retires the spawners of an earlier layout.
 */
#include "traffic/spawning/car_spawn_controller.h"

#include "shell/layers.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"

namespace tolltown {
namespace {

constexpr Vec3 AreaSize{1.5f, 1, 9};  // Long enough for a bus and the gap before it.

/// False also for a vehicle that left the road in here and has since started somewhere else.
bool IsStillInside(const Collider* body, const Object& area) {
    // The limit is the full length of the area, twice its reach from the centre, so a long vehicle
    // whose own position lies outside the box still counts.
    return body && body->IsRunning() && glm::distance(body->Owner().Position(), area.Position()) < AreaSize.z;
}

}  // namespace

CarSpawnController& CarSpawnController::AddTo(RouteNode& node) {
    const Object& added = node.Owner().Spawn("CarSpawnController", [&](Object& area) {
        area.Layer = Layers::RoadArea;
        auto& trigger = area.Add<BoxCollider>();
        trigger.IsTrigger = true;
        trigger.Size = AreaSize;
        // Raises the box so that it spans heights from 0.5 to 1.5 above the node.
        trigger.Center = AxisY * AreaSize.y;
        // OnEnable reads the node, so it is set here, during the setup of the area.
        area.Add<CarSpawnController>()._routeNode = node;
    });
    return *added.Get<CarSpawnController>();
}

void CarSpawnController::OnEnable() {
    // Turns the long side of the box along the lane. A node without next nodes keeps its
    // direction.
    if (!_routeNode->NextNodes.empty()) Owner().LookAt(_routeNode->NextNodes.front()->Owner().Position());
    _insideObj.clear();
    _routeNode->IsEmpty = true;
}

void CarSpawnController::OnTriggerEnter(Collider& other) {
    AddOnce(_insideObj, other);
    _routeNode->IsEmpty = false;
}

void CarSpawnController::OnTriggerExit(Collider& other) {
    std::erase(_insideObj, &other);
    _routeNode->IsEmpty = _insideObj.empty();
}

void CarSpawnController::CheckInsideObjs() {
    std::erase_if(_insideObj, [this](const Collider* body) { return !IsStillInside(body, Owner()); });
    _routeNode->IsEmpty = _insideObj.empty();
}

void ClearSpawnerRouteNodes::GetRoutesOfOldLevel() {
    OldLevesRouteNodes.clear();
    const int place = Owner().SiblingIndex();
    // The first sibling has no layout before it, so its list stays empty.
    if (place == 0) return;
    OldLevesRouteNodes = Owner().Parent()->Child(place - 1).GetAllInChildren<RouteNode>();
    std::erase_if(OldLevesRouteNodes,
                  [](const RouteNode* node) { return !node->CanSpawnCar && !node->CanSpawnCarForAddCar; });
}

void ClearSpawnerRouteNodes::OnEnable() {
    // The list holds spawners of both kinds, so each is removed from both registries; removing one
    // that is not registered changes nothing.
    for (RouteNode* node : OldLevesRouteNodes) {
        AddCarSpawnerManager::Instance->RemoveSpawner(*node);
        CarSpawner::Instance->RemoveSpawner(*node);
    }
}

}  // namespace tolltown

/*
 * Decides where a vehicle drives next from a node, and brings nodes into service as spawners,
 * tunnel exits or event hosts. Choosing a way tries the fixed cases first, then a change of lane,
 * then a random next node. Enabling starts a delayed routine that enters plain spawners in a
 * registry at once, while tunnel nodes also listen for drawn roads, which may bring them into use
 * later. During an event the lane change rates of the listed nodes are lowered, and put back
 * afterwards.
 */
#include "traffic/roads/route_node.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/platform/random.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawn_controller.h"
#include "traffic/spawning/car_spawner.h"

namespace tolltown {
namespace {

constexpr int AlwaysChangesLane = 10;
constexpr float RegistrationDelay = 0.25f;
constexpr float TunnelExitDelay = 1;

ArrowRoad* ArrowRoadOf(const RouteNode& node) {
    const bool inUse = ABArrowRoad::Instance->Variant != 0 && node.ArrowRoadNode;
    return inUse ? node.ArrowRoadNode->Owner().GetInChildren<ArrowRoad>() : nullptr;
}

bool EventsChangeRates() {
    return ABArrowRoad::Instance->Variant == 0 || ABArrowRoad::Instance->ArrowsActive;
}

// With the arrow road variant on, the rate drops to 0, and no draw can then pass. Otherwise it is
// halved and rounded up: 5 becomes 3 and 2 becomes 1, while 0, 1 and rates above 10 stay as they
// are.
int RateDuringEvent(int rate) {
    if (ABArrowRoad::Instance->Variant != 0) return 0;
    return rate >= 2 && rate <= AlwaysChangesLane ? (rate + 1) / 2 : rate;
}

}  // namespace

Route* RouteNode::GetRoute() const {
    if (!_route) _route = Owner().GetInParents<Route>();
    return _route;
}

RouteNode* RouteNode::GetNextRouteNode(bool isMoneyTruck, bool isRewardedCar) const {
    // Tested first, so an event's detour wins over closed tunnels, the choice of city and lane
    // changes.
    if (SelectedNode) return SelectedNode;
    if (NextNodes.empty()) return nullptr;
    if (NextNodes.front()->TunnelStartRoadEndNode && !AreTunnelsOpen()) return nullptr;
    if (ChangeCityChecker) return PickCity(isMoneyTruck);
    if (TunnelEndToRoadNode) return NextNodes.back();
    if (RouteNode* otherLane = PickLaneChange(isRewardedCar)) return otherLane;
    return Random.Pick(NextNodes);
}

RouteNode* RouteNode::PickCity(bool isMoneyTruck) const {
    RouteNode* stay = NextNodes[0];
    if (isMoneyTruck || NextNodes.size() < 2 || !NextNodes[1]->Owner().IsActiveInScene()) return stay;

    const CityData& city = *NextNodes[1]->ConnectedCityData;
    // A city whose limit is 12 takes no one in once it holds 12 vehicles.
    if (std::ssize(city.MyCars) >= city.MaxCarAmount) return stay;
    // A node without next nodes would end the trip there, so the third node, if there is one,
    // serves instead.
    if (!NextNodes[1]->NextNodes.empty()) return NextNodes[1];
    return NextNodes.size() > 2 ? NextNodes[2].Get() : stay;
}

RouteNode* RouteNode::PickLaneChange(bool isRewardedCar) const {
    if (CheckForDrawLaneChange || LaneChangeNodes.empty()) return nullptr;
    // At a rate of 5, a draw of 4 changes lane and a draw of 5 does not.
    if (Random.Range(0, AlwaysChangesLane) >= LaneChangeRate || isRewardedCar) return nullptr;
    RouteNode* target = Random.Pick(LaneChangeNodes);
    // With no room on the other route this gives null, and GetNextRouteNode falls back on an
    // ordinary next node.
    return target->GetRoute()->IsCapacityEnoughForOneCar() ? target : nullptr;
}

bool RouteNode::IsFreeToSpawn() {
    if (!Owner().IsActiveInScene()) return false;
    // Only an occupied node needs the check, which may find that the vehicles inside have vanished
    // and set IsEmpty again.
    if (!IsEmpty && _startArea) _startArea->CheckInsideObjs();
    return IsEmpty;
}

void RouteNode::SelectedAsEncounter() {
    if (!EventsChangeRates()) return;
    // The rates are saved at the first event only and kept from then on, so lowered rates are
    // never taken for the normal ones.
    const bool firstEvent = _ratesBeforeEncounter.empty();
    for (RouteNode* node : RouteNodesForSetOnEncounter) {
        if (firstEvent) _ratesBeforeEncounter.push_back(node->LaneChangeRate);
        node->LaneChangeRate = RateDuringEvent(node->LaneChangeRate);
    }
    if (ArrowRoad* arrows = ArrowRoadOf(*this)) arrows->ActivateArrowRoad();
}

void RouteNode::DeselectedAsEncounter() {
    if (!EventsChangeRates()) return;
    for (std::size_t i = 0; i < _ratesBeforeEncounter.size(); ++i) {
        // Rates and nodes are matched by index, so the node list must keep its order and not
        // shrink after the first event.
        RouteNodesForSetOnEncounter.at(i)->LaneChangeRate = _ratesBeforeEncounter[i];
    }
    if (ArrowRoad* arrows = ArrowRoadOf(*this)) arrows->DisableArrowRoad();
}

void RouteNode::OnEnable() {
    if (TunnelRouteNode || CanSpawnCar || CanSpawnCarForAddCar) StartRoutine(Register());
}

void RouteNode::Start() {
    // The possible ways on are set aside, and the exit leads nowhere until one of them is found
    // active.
    if (IsTunnelExit()) _tempNextNodes = std::exchange(NextNodes, {});
}

void RouteNode::OnDisable() {
    if (TunnelRouteNode && IntersectionUpgrade::Instance)
        IntersectionUpgrade::Instance->OnDrawCompleted.Unsubscribe(this);
}

Routine<> RouteNode::Register() {
    co_await Seconds(RegistrationDelay);
    // A tunnel spawner has CanSpawnCar set as well, so both tunnel cases must be tested before the
    // plain spawner.
    if (IsTunnelExit()) {
        NextNodes.clear();
        IntersectionUpgrade::Instance->OnDrawCompleted.Subscribe(
            this, &RouteNode::SetTunnelNextNodesOnNewIntersectionActivated);
        // Roads drawn before the subscription send no further signal, so the present state is
        // looked at once by hand.
        SetTunnelNextNodesOnNewIntersectionActivated();
    } else if (TunnelRouteNode) {
        IntersectionUpgrade::Instance->OnDrawCompleted.Subscribe(this, &RouteNode::OnDrawCompleted);
        OnDrawCompleted();
    } else if (CanSpawnCar) {
        AddStartArea();
        CarSpawner::Instance->AddSpawner(*this);
    } else {
        AddStartArea();
        AddCarSpawnerManager::Instance->AddSpawner(*this);
    }
}

void RouteNode::AddStartArea() {
    if (!_startArea) _startArea = CarSpawnController::AddTo(*this);
}

void RouteNode::OnDrawCompleted() {
    IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    // With an ActivateLevel of 3, a city at level 2 leaves the node subscribed for the next
    // drawing; at level 3 it registers and stops listening.
    if (roads.GetDrawUpgradeLevelByCityName(ConnectedCityData->CityID) < ActivateLevel) return;
    roads.OnDrawCompleted.Unsubscribe(this);
    AddStartArea();
    CarSpawner::Instance->AddSpawner(*this);
}

void RouteNode::SetTunnelNextNodesOnNewIntersectionActivated() {
    After(TunnelExitDelay, [this] {
        for (const Ref<RouteNode>& candidate : _tempNextNodes) {
            // Each active candidate replaces the one before, so the last active one in the list
            // wins. With none active, NextNodes stays as it was.
            if (candidate->Owner().IsActiveInScene()) NextNodes = {candidate};
        }
    });
}

}  // namespace tolltown

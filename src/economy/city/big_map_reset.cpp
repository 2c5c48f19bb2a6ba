/*
 * Records the map once and replays that record at later resets. The first ResetBigMap walks the
 * root and stores a closure for each object and each component it knows; running them all with a
 * state's index rebuilds the map for that state. The closures work from the recorded values, not
 * the current ones, so offsets for ids and road levels do not add up over repeated resets.
 */
#include "economy/city/big_map_reset.h"

#include "economy/big_map/city_buy_area.h"
#include "economy/city/city_data.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "shell/instance_id_keeper.h"
#include "traffic/drawing/drawable_road.h"
#include "traffic/roads/intersection_controller.h"

namespace tolltown {
namespace {

/// Later states have no tutorial, so their first city lacks the tutorial's road.
int RoadsSkipped(const CityData* city, int stateIndex) {
    // An empty CityID marks the first city. A road there recorded with level 5 gets level 4 in any
    // state after the first; a road outside a city keeps its level.
    return stateIndex > 0 && city && city->CityID.empty() ? 1 : 0;
}

// Each of these remembers how its component was built, and returns what puts it back for a state.

auto Remember(Ref<Object> object) {
    return [object, active = object->IsActive()](int) { SetActive(object, active); };
}

auto Remember(Ref<SplineMesh> mesh) {
    Ref<MeshRenderer> renderer = mesh->Owner().Get<MeshRenderer>();
    return [mesh, renderer, channels = mesh->Channels(), drawn = renderer && renderer->Enabled()](int) {
        if (renderer) renderer->SetEnabled(drawn);
        for (int i = 0; i < std::ssize(channels); ++i)
            mesh->SetChannelClip(i, channels[i].ClipFrom, channels[i].ClipTo);
    };
}

auto Remember(Ref<InstanceIDKeeper> keeper) {
    return [keeper, id = keeper->InstanceID](int index) {
        // Id 37 becomes 200037 in state 2. Recorded ids must stay below RoadIdsPerState, or they
        // would run into the next state's range. The sum is made in double so that a large index
        // cannot overflow an int on the way.
        keeper->InstanceID = ToInt(id + static_cast<double>(index) * BigMapReset::RoadIdsPerState);
    };
}

auto Remember(Ref<DrawableRoad> road) {
    return [road, level = road->MinDrawUpgradeLevel](int index) {
        road->MinDrawUpgradeLevel = level - RoadsSkipped(road->Owner().GetInParents<CityData>(), index);
    };
}

auto Remember(Ref<CityBuyArea> area) {
    // Area "7" becomes "C27" in state 2 and stays "7" in the first state.
    return
        [area, id = area->BuyAreaID](int index) { area->BuyAreaID = index > 0 ? fmt::format("C{}{}", index, id) : id; };
}

auto Remember(Ref<RouteNode> node) {
    return [node, closed = node->CheckForDrawLaneChange](int) { node->CheckForDrawLaneChange = closed; };
}

auto Remember(Ref<CityData> city) {
    return [city, count = city->LevelCount](int index) {
        city->LastDrawedRoadIndexInDrawList = 0;
        city->LevelCount = count - RoadsSkipped(city, index);
    };
}

auto Remember(Ref<IntersectionController> junction) {
    return [junction](int) { junction->ClearIntersection(); };
}

}  // namespace

void BigMapReset::ResetBigMap(int index) {
    index = std::max(index, 0);
    // Recording has to come before anything is restored, since what it finds becomes the reference
    // for good.
    if (_reference.empty()) SaveObjs();
    IntersectionUpgrade::Instance->MaxLevelCount = FirstCityRoadCount;
    ResetEnvironment(index);

    // The exchange stores the new index and compares the old one. _index starts at 0, so a first
    // call with 0 also counts as staying.
    bool staysInFirstState = std::exchange(_index, index) == 0 && index == 0;
    Owner().Hide();
    if (staysInFirstState && !IsTutorialCompleted()) return;
    for (const Restore& restore : _reference) restore(index);
}

void BigMapReset::ResetEnvironment(int index) {
    std::vector<Ref<Object>> landscapes{SuburbEnv, DessertEnv, CityEnv};
    SetActive(BigMapEnv, true);
    SetActive(landscapes, false);
    // Landscapes repeat every three states: 0 suburb, 1 dessert, 2 city, 3 suburb again.
    SetActive(landscapes[std::max(index, 0) % landscapes.size()], true);
}

void BigMapReset::SaveObjs() {
    Owner().Hide();
    Owner().Walk([this](Object& object) { SaveObject(object); });
}

// The pointer's type picks the Remember overload, and components the object lacks are skipped. A
// further component type needs both an overload and a line here.
void BigMapReset::SaveObject(Object& object) {
    auto save = [this]<class Part>(Part* part) {
        if (part) _reference.emplace_back(Remember(Ref<Part>(part)));
    };
    save(&object);
    save(object.Get<SplineMesh>());
    save(object.Get<InstanceIDKeeper>());
    save(object.Get<DrawableRoad>());
    save(object.Get<CityBuyArea>());
    save(object.Get<RouteNode>());
    save(object.Get<CityData>());
    save(object.Get<IntersectionController>());
}

}  // namespace tolltown

// Everything that follows from a completed road, in the order on which the rest of the game relies.
#include "challenges/challenge_manager.h"
#include "challenges/parking_jam/pj_manager.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/buildings/buildings_canvases_observer.h"
#include "economy/city/city_data.h"
#include "economy/city/upgrade_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "monetisation/shop/iap_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "traffic/drawing/completed_roads.h"
#include "traffic/drawing/drawable_road.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/race/race_manager.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr int ParkingJamOfferLevel = 4;
constexpr int SlideTutorialLevel = 13;
// Compared with the road's saved id, not with a level.
constexpr int NoAdsOfferRoadId = 12;

/// Counted from 1; 0 when it is not among them.
int LevelOf(const Object* layout, const std::vector<Ref<Object>>& layouts) {
    const auto found = std::ranges::find(layouts, layout, &Ref<Object>::Get);
    return found == layouts.end() ? 0 : static_cast<int>(found - layouts.begin()) + 1;
}

void CheckSpawnersAndRemove(Object& root) {
    for (RouteNode* node : root.GetAllInChildren<RouteNode>()) AddCarSpawnerManager::Instance->RemoveSpawner(*node);
}

}  // namespace

// Called by OnRoadDeselected once enough is drawn. Levels and the save are brought up to date
// first, then the layout changes, and only then are the offers closed, the limits rechecked and
// the rest of the game told.
void DrawableRoad::CompleteSpline() {
    IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    UpgradeManager& cities = *UpgradeManager::Instance;

    if (IsBigMapMode()) AdvanceBigMap();
    cities.CityName = MyCityData->CityID;
    roads.GiveXp();
    if (ShouldResetTraffic) cities.ShouldResetTraffic = true;
    // Comes before the layout switch, because a drawable road enabled by the new layout looks
    // itself up in the saved list at once.
    SaveCompletion();
    roads.CheckShowPlatform();
    ChallengeManager::Instance->OnRoadDrawn();
    if (ActivateIntersection) SwitchLayout();

    // From here on IsDue is false for every road and DrawRoad accepts no new selection, until the
    // flag is cleared again.
    roads.HasRoadDrawed = true;
    roads.CheckMaxLevel();
    roads.CheckPrice();
    OpenToTraffic();
    MoveCameraForIntersection();
    CarSpawnUpgrade::Instance->CheckMaxLevel();
    SetActive(cities.UpgradesPanel, true);
    AnnounceCompletion();
}

void DrawableRoad::AdvanceBigMap() {
    IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    BigMapCamController& camera = *BigMapCamController::Instance;
    camera.CheckFocusedCity();

    const std::string& city = MyCityData->CityID;
    // The level before this road. The tutorial test below uses this old value, so `level == 2`
    // means that city "1" has just moved from 2 to 3.
    const int level = roads.GetDrawUpgradeLevelByCityName(city);
    roads.SetDrawUpgradeLevelByCityName(level + 1, city);

    // A threshold, not an exact level: the call is made for each road completed at or above it.
    if (roads.GetFirstBigMapIntersectionLevelPrefs() >= ParkingJamOfferLevel)
        PJ_Manager::Instance->ShowOfferFirstTime();
    if ((level == 2 && city == "1") || roads.GetBigMapIntersectionLevel() >= SlideTutorialLevel) {
        camera.ActivateSlideTutorial();
    }
    if (CleanMyCityCars) TrafficManager::Instance->CleanSelectedCityCars(MyCityData);
}

void DrawableRoad::SaveCompletion() {
    IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    _hasCompleted = true;
    // Must run once per road, since Append accepts duplicates. It precedes the event so that the
    // count includes this road: with 4 saved before, 5 is sent.
    CompletedRoads::Append(Id());
    SDKManager::Instance->SendCustomEventWithValue("DrawedRoadCount", CompletedRoads::Count());
    roads.SetTotalDrawedRoadCount();
    roads.SetHasRoadDrawed(1);
}

// ActivateIntersection has to be in the list that belongs to the mode, the city's own or the
// UpgradeManager's. LevelOf gives 0 for a layout it does not find, and that 0 would be stored as
// the level.
void DrawableRoad::SwitchLayout() {
    IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    if (IsBigMapMode()) {
        // Done while the old layout is still in place: the nodes under RoutesParent are withdrawn
        // as places to drop cars.
        if (RoutesParent) CheckSpawnersAndRemove(*RoutesParent);
        roads.SetLevelByCityName(LevelOf(ActivateIntersection, MyCityData->Intersections), MyCityData->CityID);
        ShouldResetTraffic = false;
    } else {
        const int level = LevelOf(ActivateIntersection, UpgradeManager::Instance->Intersections);
        roads.SetLevel(level);
        // With a traffic reset the UpgradeManager takes over the switch, so the hiding and showing
        // below is skipped.
        if (ShouldResetTraffic) return UpgradeManager::Instance->ActivateIntersection(level);
        CarSpawner::Instance->OnIntersectionChanged();
    }
    SetActive(DisableOnIntersectionChanges, false);
    ActivateIntersection->Show();
    if (IsBigMapMode()) BigMapCamController::Instance->SetCameraAfterIntersectionChange();
}

// Shared by a fresh completion and by OnEnable for a road found in the save, so both end with the
// same fork, lane and collector. The parts tested here are optional.
void DrawableRoad::OpenToTraffic() {
    if (LaneChangeRouteNode) LaneChangeRouteNode->CheckForDrawLaneChange = false;
    if (LaneChangeSpline) LaneChangeSpline->SetEnabled(true);
    SetActive(MoneyCollector, true);
    SetActive(DrawStartEnd, false);
}

// Runs last, so whoever listens to the events finds the new level, save and layout in place.
void DrawableRoad::AnnounceCompletion() {
    if (!IsBigMapMode()) {
        if (Id() == NoAdsOfferRoadId) IAPManager::Instance->ShowNoAdsFirstTime();
    } else if (UpgradeManager::Instance->SelectedBigMapCityIndex == 0) {
        BigMapMapButton::Instance->CheckBigMapStateWarning();
    }
    MissionManager::Instance->OnRoadUpgraded();
    BuildingsCanvasesObserver::CameraChanged.Fire();
    IntersectionUpgrade::Instance->OnDrawCompleted.Fire();

    // The road hides itself only after the events have fired, so it is still shown while their
    // listeners run.
    Owner().Hide();
    IAPManager::Instance->ShowNoAdsButton();
    CarSpawner::Instance->SetTotalMaxCarCountOnBigMap();
    RaceManager::Instance->RoadDrawed();
    // Only when a problem node is set is there an encounter to finish.
    if (RoadEncountersManager::Instance->SpawnerOfProblemNode) RoadEncountersManager::Instance->FinishProblem();
}

}  // namespace tolltown

/*
 * Moves the big map's camera between cities and decides which city is focused. Update follows the
 * city under the camera's centre and turns a press, hold and release into a drag. Flights take
 * their target from LastSelectedCityForMove, while LastSelectedCity keeps the last focused city
 * and serves as the fallback over empty land. City flights end in ArriveAtCity, which gives back a
 * held camera and shows the upgrades or turns to a road that waits to be drawn. CanMove and
 * MapViewActive are shared with the map view, which holds the camera while it is open.
 */
#include "economy/big_map/big_map_cam_controller.h"

#include "economy/city/upgrade_manager.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "monetisation/shop/iap_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/road_encounters_manager.h"

namespace tolltown {
namespace {

constexpr auto DragHintShownKey = "BigMapDragTutorialShowed";

constexpr float Reach = 1000;
constexpr float FlightSeconds = 2;
constexpr float MapViewSeconds = 1;

constexpr float DragThreshold = 0.075f;  // Of the screen's width.
constexpr float TravelHeight = 200;
constexpr Vec3 TravelAngles{70, 90, 0};
constexpr float TravelSeconds = 3;  // To zoom out, and again to come down.
constexpr float SecondsBeforeLanding = 1.2f;

bool IsRoadDrawn() {
    return IntersectionUpgrade::Instance->HasRoadDrawed;
}

bool HasRoadLeft(const CityData& city) {
    // The level to be drawn may equal the count: with LevelCount 5, draw level 5 still counts and
    // 6 does not.
    return city.LevelCount >= city.DrawLevel();
}

}  // namespace

void BigMapCamController::Update() {
    if (!IsBigMapMode() || !CanMove || !IsRoadDrawn()) return;
    CheckFocusedCity();
    if (Input::PointerDown()) {
        _oldMousePos = Input::PointerPosition();
        _mouseDown = true;
        _thresholdOver = false;
    } else if (Input::PointerHeld()) {
        // _mouseDown is cleared when a drag ends early, so the rest of that hold is ignored until
        // a new press.
        if (_mouseDown) MoveDrag();
    } else if (_mouseDown) {
        EndDrag();
    }
}

CityData* BigMapCamController::CityAlong(const Ray& ray) const {
    std::optional<Hit> hit = Physics::Raycast(ray, Reach, CitySelectAreaLayer);
    return hit ? hit->Shape->Owner().GetInParents<CityData>() : nullptr;
}

void BigMapCamController::CheckFocusedCity() {
    if (!CheckCity) return;
    // Overwritten on every check, and null over empty land. LastSelectedCity changes only when a
    // different city comes under the centre, so the work in Focus runs once per city entered and
    // not every frame.
    LastSelectedCityForMove = CityAlong({Owner().Position(), Owner().Forward()});
    if (LastSelectedCityForMove && LastSelectedCityForMove != LastSelectedCity) Focus(*LastSelectedCityForMove);
}

void BigMapCamController::Focus(CityData& city) {
    // The new city is set and saved before the upgrade managers are called, so that they find it
    // as the focused one.
    LastSelectedCity = city;
    Prefs::SetString(SavedKeys::LastFocusedCity, city.CityID);
    CarSpawnUpgrade::Instance->CheckMaxLevel();
    UpgradeManager::Instance->UpgradeOrBuyBuildingsOfCurrentCity();
}

void BigMapCamController::MoveDrag() {
    // Reaching the UI ends the drag as a release would; a press that began on the UI never moves
    // the map.
    if (Ui::IsPointerOverUi()) return EndDrag();
    if (MapViewActive) return;

    Vec2 pointer = Input::PointerPosition();
    if (!_thresholdOver) {
        // On a screen 1080 pixels wide the pointer must move more than 81 pixels; anything shorter
        // stays a tap.
        if (glm::distance(pointer, _oldMousePos) <= DragThreshold * Device::ScreenSize().x) return;
        _thresholdOver = true;
        // Measuring starts afresh here, so the map does not jump by the distance spent on crossing
        // the threshold.
        _oldMousePos = pointer;
        SetActive(SlideScreenTutorial, false);
    }
    if (!_zoomingOutForTravelOnMap) ZoomOutForTravel();

    // A drag across the screen's height travels as far as the camera is high.
    Vec3 position = Owner().Position();
    // With a screen 1920 pixels high and the camera at 200, a move of 96 pixels to the right gives
    // travel.x = -10, and z grows by 10 at a SideSpeed of 1.
    Vec2 travel = (_oldMousePos - pointer) / Device::ScreenSize().y * position.y;
    position.x = std::clamp(position.x + travel.y * ForwardSpeed, MinX, MaxX);
    position.z = std::clamp(position.z - travel.x * SideSpeed, MinZ, MaxZ);
    Owner().SetPosition(position);
    _oldMousePos = pointer;
    MoveViewActive = true;
}

void BigMapCamController::ZoomOutForTravel() {
    _zoomingOutForTravelOnMap = true;
    DisableUpgradesPanel();
    SetActive(BackToCityButton, true);
    Tweens::Kill(Owner());
    // Only the height is animated, which leaves x and z to the drag while the camera is still
    // rising.
    Tweens::MoveAxis(Owner(), 1, TravelHeight, TravelSeconds);
    Tweens::Rotate(Owner(), Euler(TravelAngles), TravelSeconds);
}

void BigMapCamController::EndDrag() {
    _mouseDown = _thresholdOver = MoveViewActive = false;
    // Released over empty land, the camera returns to the last focused city.
    if (LastSelectedCity) LastSelectedCityForMove = LastSelectedCity;
    // Without a zoom-out the press was only a tap, and the camera stays where it is.
    if (!_zoomingOutForTravelOnMap || !LastSelectedCityForMove) return;
    FlyToNextCity(TravelSeconds, SecondsBeforeLanding);
    SDKManager::Instance->SendCustomEventLevelAsValue(
        fmt::format("City{}SelectedWithSwipe", LastSelectedCityForMove->Number()), 0);
}

Object* BigMapCamController::NextAnchor() const {
    const CityData* city = LastSelectedCityForMove;
    if (!city) return nullptr;
    // The drawing anchor is used only while a road waits and the city has one; otherwise the
    // city's usual anchor serves.
    return !IsRoadDrawn() && city->LastSettedCameraForDraw ? city->LastSettedCameraForDraw : city->LastSettedCamera;
}

// Both tweens share duration and delay, so a step chained to the returned move runs when the turn
// is finished, too.
Tween BigMapCamController::FlyTo(const Object& anchor, float seconds, float delay) {
    Tweens::Kill(Owner());
    Tweens::Rotate(Owner(), anchor.Rotation(), seconds).Delayed(delay);
    return Tweens::Move(Owner(), anchor.Position(), seconds).Delayed(delay);
}

void BigMapCamController::FlyToNextCity(float seconds, float delay) {
    const Object* anchor = NextAnchor();
    // With no target nothing changes, and the zoomed-out flag stays set.
    if (!anchor) return;
    _zoomingOutForTravelOnMap = false;
    // Back from the map, the upgrades are the next city's already: they come back as the flight begins, not as it
    // ends. After a swipe the camera lingers first, and they wait for the landing.
    if (delay <= 0 && IntersectionUpgrade::Instance->GetHasRoadDrawed()) {
        SetActive(UpgradeManager::Instance->UpgradesPanel, true);
    }
    FlyTo(*anchor, seconds, delay).Then([this] { ArriveAtCity(); });
}

void BigMapCamController::ArriveAtCity() {
    // Gives the camera back only if it was already held when the flight was requested, as it is
    // after the map view.
    if (std::exchange(_releaseOnArrival, false) && !CanMove) {
        CanMove = true;
        MoveViewActive = false;
    }
    SetActive(BackToCityButton, false);
    ActivateUpgradesPanel();
}

void BigMapCamController::SetCameraAfterIntersectionChange() {
    // While the map view is open, a change of road must not pull the camera down to a city.
    if (MapViewActive) return SetCameraForMapView();
    if (!LastSelectedCityForMove) LastSelectedCityForMove = LastSelectedCity;
    _releaseOnArrival = !CanMove;  // Whoever takes hold of the camera during the flight lets go of it, too.
    FlyToNextCity(FlightSeconds);
}

void BigMapCamController::SetCameraForMapView() {
    // The wallet's announcement lets the buy areas look again, now that they are in view.
    FlyTo(*MapViewCamera, MapViewSeconds).Then([] { MoneyManager::Instance->AddMoney(0); });
}

void BigMapCamController::SetCameraForDrawRoad() {
    if (!LastSelectedCityForMove) LastSelectedCityForMove = LastSelectedCity;
    // A finished city gives way to the first active one in Cities that has a road left. If there
    // is none, the target stays.
    if (LastSelectedCityForMove && !HasRoadLeft(*LastSelectedCityForMove)) {
        auto next = std::ranges::find_if(
            Cities, [](const CityData* city) { return city->Owner().IsActiveInScene() && HasRoadLeft(*city); });
        if (next != Cities.end()) LastSelectedCityForMove = *next;
    }
    FlyToNextCity(FlightSeconds);
}

void BigMapCamController::BackToCityButtonClick() {
    LastSelectedCityForMove = LastSelectedCity;
    SetActive(BackToCityButton, false);
    FlyToNextCity(FlightSeconds);
}

void BigMapCamController::ChangeCity() {
    if (Cities.empty()) return;
    std::string id = Prefs::GetString(SavedKeys::LastFocusedCity);
    // The saved city may be inactive or not in the list; the first city then takes its place.
    auto saved = std::ranges::find_if(
        Cities, [&](const CityData* city) { return city->CityID == id && city->Owner().IsActiveInScene(); });
    LastSelectedCityForMove = saved != Cities.end() ? *saved : Cities.front();

    // A flight from another city would focus that one on its way, and turn back to it.
    const Object* anchor = NextAnchor();
    if (anchor && !MapViewActive) Owner().SetPosition(anchor->Position()).SetRotation(anchor->Rotation());
    Focus(*LastSelectedCityForMove);
    // The camera is already at the anchor, but the flight still runs for what its landing does:
    // the upgrades panel and the release of CanMove.
    SetCameraAfterIntersectionChange();
}

void BigMapCamController::ActivateUpgradesPanel() {
    bool drawn = IntersectionUpgrade::Instance->GetHasRoadDrawed();
    SetActive(UpgradeManager::Instance->UpgradesPanel, drawn);
    // The landing of this flight comes back here, so the camera keeps returning to the drawing
    // anchor until the road is drawn.
    if (!drawn) SetCameraForDrawRoad();
}

void BigMapCamController::DisableUpgradesPanel() {
    SetActive(UpgradeManager::Instance->UpgradesPanel, false);
    IAPManager::Instance->HideNoAdsButton();
}

void BigMapCamController::ActivateSlideTutorial() {
    if (Prefs::GetFlag(DragHintShownKey)) return;
    Prefs::SetFlag(DragHintShownKey, true);
    SetActive(SlideScreenTutorial, true);
}

void BigMapCamController::ActivateMovementAfterSettings() {
    // In the map view CanMove stays off; the landing after a city is picked restores it.
    if (IsBigMapMode() && !MapViewActive) CanMove = true;
}

void BigMapCamController::DisableMovementForSettings() {
    CanMove = false;
}

bool CityBubblesMayShow() {
    const BigMapCamController* camera = BigMapCamController::Instance;
    const RoadEncountersManager* events = RoadEncountersManager::Instance;
    // A camera or event manager without an instance blocks nothing.
    return IsRoadDrawn() && !(camera && camera->MapViewActive) && !(events && events->ProblemActive);
}

}  // namespace tolltown

/*
 * Opens the map view, picks the tapped city and unlocks the button to the map of states.
 * MapButtonClick holds the big map's camera, sends it to the overview and lets Update accept taps.
 * SelectCity undoes this and starts the flight down, whose landing frees the camera again. The
 * hint and the announcement for the map of states each have a saved flag, so that each comes up by
 * itself only once.
 */
#include "economy/big_map/big_map_map_button.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/sdk_manager.h"
#include "shell/ui/in_game_notification.h"

namespace tolltown {

std::string UnlocksAtRoadLevel(int level) {
    return fmt::format("道路等级{}解锁", level);
}
namespace {

constexpr auto StatesHintShownKey = "BigMapStatesMapButtonClickTutorial";
constexpr auto StatesAnnouncedKey = "CheckBigMapStateWarning";

}  // namespace

void BigMapMapButton::MapButtonClick() {
    BigMapCamController& camera = *BigMapCamController::Instance;
    if (camera.IsSlideTutorialShown()) return;
    SubIAPManager::Instance->HideNoAdsButton();
    SDKManager::Instance->CloseCrossPromo();  // The map's tap enters a city, so a hint to tap for speed would mislead.
    SDKManager::Instance->SendCustomEventLevelAsValue("BigMapMapButtonClicked", 0);

    // With CanMove off, the camera no longer changes the focus or the next target as it passes
    // over cities. SelectCity leaves it off, and the landing turns it on.
    camera.CanMove = false;
    camera.MapViewActive = true;
    camera.SetCameraForMapView();
    camera.DisableUpgradesPanel();
    SetActive(
        {camera.BackToCityButton, UpgradeManager::Instance->MyCarsButton, MapButtonWarning, MapButtonTutorialHand},
        false);

    SetActive(MapViewCanvas, true);
    MapButotnClickedEvent.Fire();
    _canSelectCities = true;
    ShowStatesMapButton();
}

void BigMapMapButton::ShowStatesMapButton() {
    bool unlocked = IsStatesMapUnlocked();
    BigMapStatesMapButton->Owner().Show();
    // At the default level of 8, road level 7 shows a grey button with the requirement below it,
    // and 8 enables it.
    BigMapStatesMapButton->Interactable = unlocked;
    BigMapStatesMapButtonRequiredRoadLevelText->Set(UnlocksAtRoadLevel(BigMapStatesMapButtonActivateLevel));
    BigMapStatesMapButtonRequiredRoadLevelText->Owner().SetActive(!unlocked);
    if (!unlocked || Prefs::GetFlag(StatesHintShownKey)) return;
    // Saved as soon as the hint is shown, so it does not return even if the player leaves without
    // pressing the button.
    Prefs::SetFlag(StatesHintShownKey, true);
    SetActive(BigMapStatesMapButtonClickTutorial, true);
}

void BigMapMapButton::Update() {
    if (!_canSelectCities || !Input::PointerDown() || Ui::IsPointerOverUi()) return;
    const BigMapCamController& camera = *BigMapCamController::Instance;
    bool statesHintShown = BigMapStatesMapButtonClickTutorial && BigMapStatesMapButtonClickTutorial->IsActive();
    // While either hint is up, a tap on the map picks no city.
    if (statesHintShown || camera.IsBuyCityTutorialShown()) return;
    if (CityData* city = camera.CityAlong(camera.Owner().Get<Camera>()->ScreenToRay(Input::PointerPosition()))) {
        SelectCity(*city);
    }
}

void BigMapMapButton::SelectCity(CityData& city) {
    BigMapCamController& camera = *BigMapCamController::Instance;
    // Closes the selection first, so that a further tap during the flight cannot pick another
    // city.
    _canSelectCities = false;
    camera.LastSelectedCityForMove = city;
    SDKManager::Instance->SendCustomEventLevelAsValue(fmt::format("City{}SelectedFromMap", city.Number()), 0);

    SetActive(MapViewCanvas, false);
    // Must be cleared before SetCameraAfterIntersectionChange, which would otherwise fly back to
    // the map view. Listeners of CitySelectedEvent also find the view closed.
    camera.MapViewActive = false;
    CitySelectedEvent.Fire();
    camera.SetCameraAfterIntersectionChange();

    BigMapStatesMapButton->Owner().Hide();
    SetActive(UpgradeManager::Instance->MyCarsButton, true);
    SubIAPManager::Instance->ShowNoAdsButton();
}

void BigMapMapButton::ClickFirstCityForNewStateBought() {
    // Needs at least one city: at() throws on an empty list.
    SelectCity(*BigMapCamController::Instance->Cities.at(0));
}

bool BigMapMapButton::IsStatesMapUnlocked() const {
    return IntersectionUpgrade::GetFirstBigMapIntersectionLevelPrefs() >= BigMapStatesMapButtonActivateLevel;
}

void BigMapMapButton::CheckBigMapStateWarning() {
    // May be called after any road change: it does nothing below the level or once announced, and
    // a level that jumps from 7 to 9 still counts.
    if (!IsStatesMapUnlocked() || Prefs::GetFlag(StatesAnnouncedKey)) return;
    Prefs::SetFlag(StatesAnnouncedKey, true);
    ActivateWarningButton();
    InGameNotification::Instance->ActivateNotification("解锁州地图");
}

void BigMapMapButton::SayWhyStatesMapIsLocked() {
    if (IsStatesMapUnlocked()) return;
    InGameNotification::Instance->ActivateNotification(UnlocksAtRoadLevel(BigMapStatesMapButtonActivateLevel));
}

void BigMapMapButton::ActivateButtonHandTutorial() {
    Log::Info("显示手！");
    SetActive(MapButtonTutorialHand, true);
}

void BigMapMapButton::StopBigMapStatesMapButtonClickTutorial() {
    // Saved here as well, so a hint that was never shown will not appear later.
    Prefs::SetFlag(StatesHintShownKey, true);
    SetActive(BigMapStatesMapButtonClickTutorial, false);
}

}  // namespace tolltown

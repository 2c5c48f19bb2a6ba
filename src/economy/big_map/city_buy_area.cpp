/*
 * Runs one sale spot on the big map, from locked through for sale to bought. OnEnable picks the
 * price and road level and at once opens a city that is already owned; after that a change of the
 * player's money runs CheckPrice, which sets the canvases and the first-time hints. Money
 * (BuyButtonClick) and videos (AdWatched) both end in CompletePurchase, which shares ActivateCity
 * with OnEnable. The flag saved under BuyAreaID keeps the purchase across sessions, so that id has
 * to be set before OnEnable runs.
 */
#include "economy/big_map/city_buy_area.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/city/upgrade_manager.h"
#include "economy/states/map_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/storage/prefs.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "sdk/analytics/analytics.h"
#include "shell/event_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "shell/tuning/tuning_names.h"
#include "shell/ui/in_game_notification.h"
#include "traffic/roads/city_data_loader.h"
#include "traffic/spawning/car_spawner.h"

namespace tolltown {
namespace {

// After the area's id.
constexpr auto BoughtKey = "CityBought";
constexpr auto VideosKey = "WatchedAdAmount";
constexpr auto AnnouncedKey = "BigMapMapWarning";

constexpr auto HandShownKey = "BigMapMapButtonHandTut";
constexpr auto UnlockEvent = "城市解锁";

bool IsFirstState() {
    return UpgradeManager::Instance->SelectedBigMapCityIndex == 0;
}

int UnlockedStateCount() {
    int count = 0;
    for (int i = 0; i < std::ssize(MapManager::Instance->StatesList); ++i)
        count += Prefs::GetFlag(fmt::format("State{}Unlocked", i));
    return count;
}

/// True once per save.
bool IsFirstTime(const std::string& key) {
    // Asking also uses the key up, so test every other condition before this one.
    if (Prefs::GetFlag(key)) return false;
    Prefs::SetFlag(key, true);
    return true;
}

bool IsShopOpen() {
    const auto shown = [](const Object* popup) { return popup && popup->IsActive(); };
    return shown(IAPManager::Instance->NoAdsPopUp) || shown(SubIAPManager::Instance->NoAdsPopUp);
}

}  // namespace

bool CityBuyArea::Unlocked() const {
    return Prefs::GetFlag(BuyAreaID + BoughtKey);
}

bool CityBuyArea::IsForSale() const {
    return !_cityBought && IntersectionUpgrade::Instance->GetBigMapIntersectionLevel() >= _terms.RoadLevel;
}

void CityBuyArea::OnCreate() {
    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &CityBuyArea::CheckPrice);
}

void CityBuyArea::OnEnable() {
    const int variant = ABBigMap::Instance->VariantIndex;
    // Variants count from 1 and the list from 0: with three entries, variant 3 reads entry 2,
    // while variants 0 and 4 go to the tuning.
    if (variant >= 1 && variant <= std::ssize(TermsByVariant)) {
        _terms = TermsByVariant[variant - 1];
    } else {
        // Only the price is replaced; RoadLevel stays 0 unless a variant's terms were taken
        // before.
        _terms.Price = Decimal(Tuning::Value(BuyAreaPriceName(BuyAreaID)));
    }
    PriceText->Set(Dollars(_terms.Price));
    LockLevelText->Set(fmt::format("道路等级 {}", _terms.RoadLevel));
    ShowVideoProgress();

    // Cleared first, as ActivateCity sets it again. In the first state, city 2 opens once two
    // state flags are set, and city 3 once there are three.
    _cityBought = false;
    // Every further state that the player owns also opens a city of the first one.
    if (Unlocked() || (IsFirstState() && UnlockedStateCount() >= CityIndex)) ActivateCity();
}

void CityBuyArea::ShowVideoProgress() {
    AdAmountsText->Set(fmt::format("{}/{}", Prefs::GetInt(BuyAreaID + VideosKey), AdAmount));
}

void CityBuyArea::CheckPrice() {
    const bool forSale = IsForSale();
    const bool affordable = MoneyManager::Instance->HasEnoughMoney(_terms.Price);
    LockCanvas->SetActive(!_cityBought && !forSale);
    if (LockedPlate) LockedPlate->CatchesPointer = !_cityBought && !forSale;
    PriceCanvas->SetActive(forSale);
    // Videos are offered only while the money is short.
    RewardedCanvas->SetActive(forSale && !affordable);
    BuyButton->Interactable = affordable;
    if (!forSale) return;

    if (affordable) AnnounceAffordable();
    if (!IsSecondCity() || !IsFirstState()) return;
    BigMapCamController& camera = *BigMapCamController::Instance;
    // Set on each pass, not just switched on, so the tutorial goes away again when the money drops
    // below the price or a shop popup is open.
    SetActive(camera.BuyCityTutorial, affordable && camera.MapViewActive && !IsShopOpen());
    // This key has no area id, and affordability is not asked: the hint comes once per save, as
    // soon as the second city is for sale.
    if (IsFirstTime(HandShownKey)) {
        BigMapMapButton::Instance->ActivateButtonHandTutorial();
        InGameNotification::Instance->ActivateNotification("解锁新城市");
    }
}

void CityBuyArea::AnnounceAffordable() {
    // This key carries the area's id, so each city gets its own single announcement, however often
    // the money crosses the price.
    if (!IsFirstTime(BuyAreaID + AnnouncedKey)) return;
    InGameNotification::Instance->ActivateNotification("城市可用");
    BigMapMapButton::Instance->ActivateWarningButton();
    if (IsSecondCity()) BigMapMapButton::Instance->ActivateButtonHandTutorial();
}

void CityBuyArea::SayWhyLocked() {
    if (_cityBought || IsForSale()) return;
    InGameNotification::Instance->ActivateNotification(UnlocksAtRoadLevel(_terms.RoadLevel));
}

void CityBuyArea::BuyButtonClick() {
    constexpr float SecondsBeforeDragHint = 3;
    // The button's state dates from the last CheckPrice, so both conditions are tested again at
    // the click.
    if (!IsForSale() || !MoneyManager::Instance->HasEnoughMoney(_terms.Price)) return;
    // Set before the payment: CheckPrice listens for money changes and would otherwise still treat
    // the city as for sale.
    _cityBought = true;
    MoneyManager::Instance->RemoveMoney(_terms.Price);
    CompletePurchase();
    if (IsSecondCity()) After(SecondsBeforeDragHint, [] { BigMapCamController::Instance->ActivateSlideTutorial(); });
    EventManager::Instance->LogEvent(UnlockEvent);
}

void CityBuyArea::AdWatched() {
    if (_cityBought) return;
    const std::string& state = MapManager::Instance->PlayedState().NameText->Get();
    Analytics::LogEvent(UnlockEvent, {{"label", fmt::format("{}-{}", state, _terms.RoadLevel)}}, 0);
    // The count is saved, so videos from earlier sessions go towards AdAmount too.
    const int watched = Prefs::AddInt(BuyAreaID + VideosKey, 1);
    ShowVideoProgress();
    if (watched >= AdAmount) CompletePurchase();
    EventManager::Instance->LogEvent(UnlockEvent);
}

void CityBuyArea::CompletePurchase() {
    BigMapCamController& camera = *BigMapCamController::Instance;
    ActivateCity();
    camera.Focus(*City);
    BigMapMapButton::Instance->SelectCity(*City);
    // Once the city is bought, CheckPrice returns before it reaches the tutorial, so it has to be
    // switched off here.
    if (IsSecondCity()) SetActive(camera.BuyCityTutorial, false);
    SDKManager::Instance->SendCustomEventLevelAsValue("BigMapCityBought", 0);
}

// Also runs on enabling for a city that is already owned, so payment, camera focus and analytics
// stay with the callers.
void CityBuyArea::ActivateCity() {
    _cityBought = true;
    Prefs::SetFlag(BuyAreaID + BoughtKey, true);
    BigMapMapButton::Instance->DisableButtonHandTutorial();
    BigMapCamController::Instance->LastSelectedCityForMove = City;
    City->Owner().Show();
    CarSpawner::Instance->SetTotalMaxCarCountOnBigMap();
    // The total is added to, not set: each run raises the maximum by this city's levels.
    // CheckMaxLevel comes after, so that it sees the new figure.
    IntersectionUpgrade::Instance->MaxLevelCount += City->LevelCount;
    IntersectionUpgrade::Instance->CheckMaxLevel();
    City->Owner().Get<CityDataLoader>()->LoadIntersections();
    Owner().Hide();
}

}  // namespace tolltown

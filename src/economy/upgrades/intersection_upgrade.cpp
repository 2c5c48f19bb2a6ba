/*
 * Sells road levels and holds back the next sale until the bought road has been drawn. A purchase
 * raises and saves the level, clears the saved drawn flag, locks the button, hides the upgrades
 * panel and reports the sale. Single-city mode counts by DrawUpgradeLevel, stored per city, and
 * the big map by one level per state; GetLevelBigMap picks the one that price and cap go by. The
 * accessors towards the end differ mainly in the prefix they put before the same few keys.
 */
#include "economy/upgrades/intersection_upgrade.h"

#include "challenges/parking_jam/pj_manager.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/city/upgrade_manager.h"
#include "economy/saved_keys.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/main_printer_manager.h"
#include "sdk/analytics/analytics.h"
#include "shell/event_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/drawing/completed_roads.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr auto DrawLevelKey = "DrawUpgradeLevel";
constexpr auto LevelKey = "IntersectionUpgradeLevel";
constexpr auto BigMapLevelKey = "BigMapIntersectionUpgradeLevel";
constexpr auto RoadDrawnKey = "HasRoadDrawed";
constexpr auto FoldedKey = "BigMapIntersectionUpgradeLevelSetted";

constexpr int SingleCityBasePrice = 400;
constexpr int SingleCityFirstPrice = 50;
constexpr int BigMapFirstPrice = 20;
constexpr int LastRoadLevel = 54;  // With every city of a state bought.
constexpr int SideBarOfferLevel = 4;
constexpr int AddDesktopOfferLevel = 9;

// Finds the first stretch whose LastStep is not below `step`, so the table must stay sorted by
// LastStep. Steps up to 6 give 2, steps 7 to 13 give 2.5, step 14 alone gives 1.3, and anything
// past 39 gives 1.7.
Decimal RoadMultiplier(int step) {
    struct Stretch {
        int LastStep;
        float Multiplier;
    };
    static constexpr Stretch Table[] = {{6, 2},     {13, 2.5f}, {14, 1.3f}, {15, 2},    {20, 1.8f}, {23, 2},
                                        {24, 2.5f}, {27, 1.7f}, {28, 1.5f}, {29, 2},    {31, 1.7f}, {32, 1.2f},
                                        {33, 1.8f}, {35, 2},    {36, 1.3f}, {38, 1.8f}, {39, 1.6f}};
    constexpr float Beyond = 1.7f;
    const Stretch* stretch = std::ranges::lower_bound(Table, step, {}, &Stretch::LastStep);
    return Decimal(stretch == std::end(Table) ? Beyond : stretch->Multiplier);
}

const std::string& CityPrefix() {
    return UpgradeManager::Instance->CityName;
}

const std::string& StatePrefix() {
    return UpgradeManager::Instance->SelectedBigMapCityName;
}

// On the big map the city name is ignored and one flag serves the whole mode prefix. In
// single-city mode each city has its own.
std::string RoadDrawnKeyOf(const std::string& cityName) {
    return (IsBigMapMode() ? UpgradeManager::Instance->ModePrefix() : cityName) + RoadDrawnKey;
}

// A missing, zero or negative entry reads as level 1, so callers can count on at least 1.
int SavedLevel(std::string_view key) {
    return std::max(Prefs::GetInt(key, 1), 1);
}

}  // namespace

void IntersectionUpgrade::OnCreate() {
    SetRemoteSettings();  // Others ask for the road table before the first city is opened.
    SetTotalDrawedRoadCount();
}

void IntersectionUpgrade::Start() {
    // Goes first because it may run Reload, which reads the drawn flag tested below. A road that
    // was bought but not drawn before the game closed is taken up again this way.
    HudUpgrade::Start();
    if (!HasRoadDrawed) AwaitDrawing();
}

void IntersectionUpgrade::Reload() {
    // Everything below works from the levels and the drawn flag read here. CheckMaxLevel comes
    // last, as it sets the lock and checks the price again.
    LoadUpgrade();
    SetRemoteSettings();
    UpgradeManager::Instance->ActivateIntersectionOnStart(Level);
    SetPrice();
    UpdateLevelText();
    CheckMaxLevel();
}

void IntersectionUpgrade::SetRemoteSettings() {
    BasePrice = IsBigMapMode() ? Tuning::Whole("RoadUpgradeBasePrice") : SingleCityBasePrice;
    _firstPrice = IsBigMapMode() ? BigMapFirstPrice : SingleCityFirstPrice;
}

// Counts from zero: level 0 is the bare base and level 1 has been multiplied once, by the
// multiplier of step 2. Growth stops at saturation, since further steps could add nothing.
Decimal IntersectionUpgrade::GetPriceByLevel(int level) const {
    Decimal price = BasePrice;
    for (int i = 0; i < level && !price.IsSaturated(); ++i) price *= RoadMultiplier(i + 2);
    return WithPriceFloor(price);
}

// The first road has a price of its own and the table starts with the second. Before the price
// floor, a single city asks 50, 400, 800 and 1600 at levels 1 to 4, and 32000 at level 8, where
// the multiplier of 2.5 first applies.
Decimal IntersectionUpgrade::NextPrice() const {
    int level = GetLevelBigMap();
    return level == 1 ? _firstPrice : GetPriceByLevel(level - 2);
}

// Both ways of paying ask this before anything is spent. An undrawn road blocks the next one, so
// at most one road is waiting to be drawn.
bool IntersectionUpgrade::Refuses() const {
    if (!HasRoadDrawed || IsAtCap()) return true;
    if (IsBigMapMode()) return BigMapCamController::Instance->IsBackButtonShown();
    return RoadEncountersManager::Instance->ProblemActive;
}

bool IntersectionUpgrade::IsAtCap() const {
    // A MaxLevelCount of 0 or less means that there is no cap.
    return MaxLevelCount > 0 && GetLevelBigMap() >= MaxLevelCount;
}

void IntersectionUpgrade::RaiseLevel() {
    DrawUpgradeLevel = SaturatingAdd(DrawUpgradeLevel, 1);
    if (IsBigMapMode()) _bigMapIntersectionUpgradeLevel = SaturatingAdd(_bigMapIntersectionUpgradeLevel, 1);
    // Cleared before CheckMaxLevel, which reads it to show the waiting marker and lock the button.
    HasRoadDrawed = false;
    SetHasRoadDrawed(false);
    // Saved before the event and the reports go out, so the paid level is already stored when
    // their handlers run.
    SaveUpgrade();
    CheckMaxLevel();
    SetPrice();
    UpdateLevelText();

    IAPManager::Instance->HideNoAdsButton();
    UpgradeManager::Instance->SetBusCount();
    SpeedClickManager::Instance->SetToSlowSpeed();
    RoadUpgradedEvent.Fire();
    AwaitDrawing();
    ReportPurchase();
    PJ_Manager::Instance->CheckAndSetIconWarningInChallangeMenu();
}

void IntersectionUpgrade::AwaitDrawing() {
    SetActive(UpgradeManager::Instance->UpgradesPanel, false);
    if (IsBigMapMode()) BigMapCamController::Instance->SetCameraForDrawRoad();
}

// The big map reports its state-wide level. A single city reports its own draw level, together
// with the income per second at the time of purchase.
void IntersectionUpgrade::ReportPurchase() const {
    SDKManager& hooks = *SDKManager::Instance;
    if (UpgradeManager::Instance->SelectedBigMapCityIndex == 0) {
        Analytics::LogAnythingLevel("道路升级", _bigMapIntersectionUpgradeLevel);
    }
    if (IsBigMapMode()) {
        hooks.SendCustomEventWithValue("all_road_upgraded", _bigMapIntersectionUpgradeLevel);
        hooks.SendUpgradesEventWithValueAndStateIndex("Upgrade_Road", _bigMapIntersectionUpgradeLevel);
    } else {
        hooks.SendCustomEventWithValue(CityEventName("road_upgraded"), DrawUpgradeLevel);
        hooks.SendCustomEventWithValue(CityEventName("average_gain"), GainPerSecManager::Instance->GainPerSec.ToInt());
    }
    EventManager::Instance->LogEvent("道路建造升级");
}

// At most one of the three markers shows. An undrawn road comes first. At the cap, the big map
// asks for a new city while its level is below 54, and shows the maximum only from there on; a
// single city goes straight to the maximum. With a cap of 20, for example, level 20 on the big map
// asks for a city. The button is locked in all three cases.
void IntersectionUpgrade::CheckMaxLevel() {
    bool atCap = HasRoadDrawed && IsAtCap();
    bool needsCity = atCap && IsBigMapMode() && _bigMapIntersectionUpgradeLevel < LastRoadLevel;
    SetActive(WaitingForDrawRoad, !HasRoadDrawed);
    SetActive(MaxLevel, atCap && !needsCity);
    SetActive(NeedNewCity, needsCity);
    SetLocked(!HasRoadDrawed || atCap);
    if (needsCity) BigMapMapButton::Instance->ActivateButtonHandTutorial();
}

int IntersectionUpgrade::FreeTickets() const {
    return SubIAPManager::Instance->GetFreeRoadTicket();
}

void IntersectionUpgrade::SpendFreeTicket() {
    SubIAPManager::Instance->RemoveFreeRoadTicket();
}

// RaiseLevel leaves the star alone here, unlike in TieredUpgrade, so it moves only when this is
// called.
void IntersectionUpgrade::GiveXp() {
    if (UpgradeStar && IsTutorialCompleted()) UpgradeStar->Upgrade();
}

void IntersectionUpgrade::SetTotalDrawedRoadCount() {
    TotalDrawedRoadCount = CompletedRoads::Count();
    PJ_Manager::Instance->CheckAndSetIconWarningInChallangeMenu();
    MainPrinterManager::Instance->CheckPrinterOffered();
}

// Tests for the exact level, so each offer depends on a call made while the level is 4 or 9. A
// repeated call at that level fires the event again.
void IntersectionUpgrade::CheckShowPlatform() {
    if (_bigMapIntersectionUpgradeLevel == SideBarOfferLevel) SideBarOfferDue.Fire();
    if (_bigMapIntersectionUpgradeLevel == AddDesktopOfferLevel) AddDesktopOfferDue.Fire();
}

void IntersectionUpgrade::ActivateIntersection() {
    UpgradeManager::Instance->ActivateIntersection(Level);
}

void IntersectionUpgrade::LoadUpgrade() {
    if (IsBigMapMode()) {
        Level = GetLevelByCityName("");
        bool inTutorialLayout = Level == 1;
        // Only the first state keeps level 1, the tutorial layout. Any later state is moved to
        // level 2 at once, and the call saves that too.
        if (inTutorialLayout && UpgradeManager::Instance->SelectedBigMapCityIndex > 0) SetLevelByCityName(2, "");
        _bigMapIntersectionUpgradeLevel = GetBigMapIntersectionLevelPrefs();
        FoldSingleCityLevels();
    } else {
        Level = GetLevel();
        DrawUpgradeLevel = GetDrawUpgradeLevel();
        // A saved level above the cap is lowered to it and written back.
        if (MaxLevelCount > 0 && Level > MaxLevelCount) SetLevel(MaxLevelCount);
    }
    HasRoadDrawed = GetHasRoadDrawed();
}

// Adds the draw levels of the single cities, but counts a city only if its intersection level is
// above 1; otherwise each untouched city would add its default of 1. One city at draw level 5 and
// three untouched ones give 5, not 8. The single-city entries are left as they are, so taking the
// larger value below is what keeps a repeated fold from adding them twice.
void IntersectionUpgrade::FoldSingleCityLevels() {
    if (Prefs::GetFlag(FoldedKey)) return;
    Prefs::SetFlag(FoldedKey, true);
    int sum = 0;
    for (std::string prefix : SingleCityPrefixes) {
        if (SavedLevel(prefix + LevelKey) > 1) sum = SaturatingAdd(sum, GetDrawUpgradeLevelByCityID(prefix));
    }
    _bigMapIntersectionUpgradeLevel = std::max(sum, _bigMapIntersectionUpgradeLevel);  // In case the flag was lost.
    SaveUpgrade();
}

// The big map stores just its state-wide level here. The level and draw level of a city on it are
// saved by the ByCityName setters.
void IntersectionUpgrade::SaveUpgrade() {
    if (IsBigMapMode()) {
        Prefs::SetInt(StatePrefix() + BigMapLevelKey, _bigMapIntersectionUpgradeLevel);
    } else {
        SetDrawUpgradeLevel(DrawUpgradeLevel);
        SetLevel(Level);
    }
}

int IntersectionUpgrade::GetLevelBigMap() const {
    return IsBigMapMode() ? _bigMapIntersectionUpgradeLevel : DrawUpgradeLevel;
}

int IntersectionUpgrade::GetBigMapIntersectionLevelPrefs() const {
    return SavedLevel(StatePrefix() + BigMapLevelKey);
}

// Reads the key without a state prefix, whichever state is selected.
int IntersectionUpgrade::GetFirstBigMapIntersectionLevelPrefs() {
    return SavedLevel(BigMapLevelKey);
}

int IntersectionUpgrade::GetDrawUpgradeLevelByCityID(const std::string& cityId) {
    return SavedLevel(cityId + DrawLevelKey);
}

int IntersectionUpgrade::GetDrawUpgradeLevel() const {
    return GetDrawUpgradeLevelByCityID(CityPrefix());
}

void IntersectionUpgrade::SetDrawUpgradeLevel(int level) {
    DrawUpgradeLevel = level;
    Prefs::SetInt(CityPrefix() + DrawLevelKey, level);
}

int IntersectionUpgrade::GetDrawUpgradeLevelByCityName(const std::string& cityName) const {
    return GetDrawUpgradeLevelByCityID(StatePrefix() + cityName);
}

// Overwrites the member as well as the saved entry, whichever city is named, and then brings lock
// and markers up to date.
void IntersectionUpgrade::SetDrawUpgradeLevelByCityName(int level, const std::string& cityName) {
    DrawUpgradeLevel = level;
    Prefs::SetInt(StatePrefix() + cityName + DrawLevelKey, level);
    CheckMaxLevel();
}

int IntersectionUpgrade::GetLevel() const {
    return SavedLevel(CityPrefix() + LevelKey);
}

void IntersectionUpgrade::SetLevel(int level) {
    Level = level;
    Prefs::SetInt(CityPrefix() + LevelKey, level);
}

int IntersectionUpgrade::GetLevelByCityName(const std::string& cityName) const {
    return SavedLevel(StatePrefix() + cityName + LevelKey);
}

// Also replaces the Level in memory, not only the entry of the named city.
void IntersectionUpgrade::SetLevelByCityName(int level, const std::string& cityName) {
    Level = level;
    Prefs::SetInt(StatePrefix() + cityName + LevelKey, level);
}

bool IntersectionUpgrade::GetHasRoadDrawed() const {
    return GetHasRoadDrawedByCityName(CityPrefix());
}

void IntersectionUpgrade::SetHasRoadDrawed(bool drawn) {
    SetHasRoadDrawedByCityName(drawn, CityPrefix());
}

bool IntersectionUpgrade::GetHasRoadDrawedByCityName(const std::string& cityName) const {
    // Defaults to true, so a city with no entry yet counts as drawn and its button is not locked
    // from the start.
    return Prefs::GetFlag(RoadDrawnKeyOf(cityName), true);
}

void IntersectionUpgrade::SetHasRoadDrawedByCityName(bool drawn, const std::string& cityName) {
    Prefs::SetFlag(RoadDrawnKeyOf(cityName), drawn);
}

}  // namespace tolltown

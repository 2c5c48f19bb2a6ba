/*
 * Carries the switches' settings over to the managers that run the features. ABSystemManager calls
 * Initialize on the switches in its list, in list order, while a few switches act from Start. The
 * managers are reached through their Instance, so they must exist by then. Flags and variants are
 * written before a manager's own set-up call, so that the call can already see them.
 */
#include "shell/switches/switches.h"

#include "challenges/challenge_manager.h"
#include "challenges/parking_jam/pj_manager.h"
#include "economy/city/upgrade_manager.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/states/map_manager.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "printer/main_printer_manager.h"
#include "shell/sdk_manager.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

// Joins name and number, so "AB_Race_" and 2 become "AB_Race_2". The hook that receives it has an
// empty body, so the call has no effect beyond building the text.
void Report(std::string_view name, int variant) {
    SDKManager::Instance->SendCustomEventLevelAsValue(fmt::format("{}{}", name, variant), 0);
}

}  // namespace

void ABBigMap::Initialize() {
    Report("ABBigMapBalance_", 0);
    // The variant and the mode are set ahead of the two manager calls below, so whatever those
    // look up through this switch is already final.
    VariantIndex = BalanceVariant;
    Active = true;
    SetActive(BigMapMapButton, true);
    SetActive(MapButton, false);
    SetActive(MapTutorial, false);
    UpgradeManager::Instance->OpenSavedCity();
    MapManager::Instance->SetBigMapStatesDatas();
}

void ABArrowRoad::Initialize() {
    RoadEncountersManager::Instance->SetVariant(Variant);
    Report("AB_ArrowRoad", Variant);
}

void ABRace::Initialize() {
    Report("AB_Race_", Variant);
    // With Active set, even variant 0 starts the race; only an inactive switch with a variant
    // other than 1 or 2 leaves the manager untouched.
    if (!Active && Variant != 1 && Variant != 2) return;
    RaceManager::Instance->Active = true;
    RaceManager::Instance->Init();
}

void ABRewardCalendar::Initialize() {
    Report("AB_SpecialCars", 0);
    NewCarsActive = true;
    SpecialCarsIntervalManager::Instance->CheckIsFirstSessionOfDay = true;
    SpecialCarsIntervalManager::Instance->Init();
}

void ABCarPrinter::Initialize() {
    MainPrinterManager& printer = *MainPrinterManager::Instance;
    // With variant 2, for example, the flag keeps its authored value and Init is not called from
    // here.
    if (Variant == 0 || Variant == 1) printer.AB_CarPrinterActive = Variant == 1;
    if (Variant == 1) printer.Init();
    Report("AB_CarPrinter", Variant);
}

void ABTrafficEscapeChallenge::Initialize() {
    ChallengeManager& challenges = *ChallengeManager::Instance;
    if (Variant == 0 || Variant == 1) challenges.TE_Active = Variant == 1;
    if (Variant == 1) challenges.Initialize();
    Report("AB_TrafficEscapeChallenge", Variant);
}

void ABParkingJam::Initialize() {
    // Unlike the two switches above, this one always writes the flag, so variant 2 turns the
    // feature off.
    PJ_Manager::Instance->PJ_Active = Variant == 1;
    if (Variant == 1) PJ_Manager::Instance->Initialize();
    Report("AB_ParkingJamChallange", Variant);
}

void ABInterstitialsAfterPopup::Initialize() {
    InterstitialIntervalManager& pacing = *InterstitialIntervalManager::Instance;
    pacing.Active = true;
    pacing.Variant = 1;
    pacing.ChangeIntervalFrequence();
}

void ABRVEngagement::Initialize() {
    InterstitialIntervalManager::Instance->Variant2 = 0;
    // The call takes no argument, so the new value has to be stored first to count.
    InterstitialIntervalManager::Instance->ChangeIntervalFrequence();
}

void ABLevelProgression::Initialize() {
    SetActive(LevelProgressionCanvas, true);
    LevelProgressionManager::Instance->Active = true;
    SetActive(UpgradesStars, true);
}

// Acting from Start means that missions turn on even if this component is not in the list of
// switches.
void ABMissions::Start() {
    MissionManager::Instance->MissionsActive = true;
}

void ABNewBalance::Initialize() {
    // Reads the constant rather than VariantIndex, so the result is 3 whichever of the two
    // switches runs first.
    Variant = ABBigMap::BalanceVariant;
    Report("AB_NewBalanceTest", Variant);
}

}  // namespace tolltown

/*
 * Switches between the city view and the map of states, and spreads income and purchases over the
 * states' wallets. OpenMap settles flying money, clears the cars and reloads prices before it
 * shows the map; OpenState goes the other way and changes the city. Prices come from a table whose
 * rows are matched to the states by name. The state last played is looked up under a key that
 * depends on the mode.
 */
#include "economy/states/map_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/city/upgrade_manager.h"
#include "economy/saved_keys.h"
#include "economy/states/map_controls.h"
#include "economy/states/state_money_manager.h"
#include "economy/wallet/coin_flight.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

int LastPlayedIndex() {
    return Prefs::GetInt(IsBigMapMode() ? SavedKeys::LastSelectedState : SavedKeys::LastSelectedCity);
}

}  // namespace

void MapManager::SetBigMapStatesDatas() {
    const int variant = ABBigMap::Instance->VariantIndex;
    // Variants count from 1, so variant 1 takes the first entry; 0 or a number past the end leaves
    // _variantTable as it is.
    if (variant >= 1 && variant <= std::ssize(Variants)) _variantTable = Variants[variant - 1].Reprice(DefaultTable);
    LoadStatesDataFromRemote();
}

void MapManager::LoadStatesDataFromRemote() {
    for (const StateData& row : GetStatesDatas()) {
        const auto state = std::ranges::find(StatesList, row.StateName, [](States* each) { return each->StateName; });
        // A row with an unknown name is skipped, and a state without a row keeps its cost and
        // level.
        if (state == StatesList.end()) continue;
        (*state)->StateCost = row.Cost;
        (*state)->ActivateLevel = row.Level;
    }
}

void MapManager::BigMapStatesDatasChangeOver(const std::string& text) {
    Prefs::SetString(SavedKeys::TypedStatesTable, text);
}

void MapManager::SwitchView(bool toMap) {
    RoadEncountersManager::Instance->ResetEncounters();
    StateMoneyManager::Instance->MoneyAmount = 0;  // Each unlocked state adds its wallet as it is shown.
    RewardedAdsIntervalManager::Instance->IntervalActive = !toMap;
    SetActive(CityView, !toMap);
    // The map comes after the zeroing above: states add their wallets on being shown, and a later
    // reset would lose them.
    SetActive({MapCanvas, Map}, toMap);
}

void MapManager::OpenMap() {
    // A second call must stop here, since SwitchView would zero the total without the states being
    // shown anew to refill it.
    if (IsOpen()) return;
    SDKManager::Instance->SendCustomEventLevelAsValue("map_opened", 0);
    MoneyManager::Instance->SettleFlyingMoney();  // Arriving later, it would write the wallet back over a purchase.
    TrafficManager::Instance->ClearCars();
    LoadStatesDataFromRemote();
    SwitchView(true);
}

void MapManager::OpenState(int cityID, bool back) {
    SwitchView(false);
    UpgradeManager::Instance->ChangeCity(cityID);
    if (!IsBigMapMode()) return;
    Prefs::SetInt(SavedKeys::LastSelectedState, cityID);
    BigMapMapButton::Instance->MapButtonClick();
    // The state's change of city has brought back the city that was last in view.
    CityData* cameFrom = BigMapCamController::Instance->LastSelectedCity;
    // Coming back returns to the city last in view; a newly opened state, or a return with no such
    // city, starts at the first city.
    if (back && cameFrom) return BigMapMapButton::Instance->SelectCity(*cameFrom);
    BigMapMapButton::Instance->ClickFirstCityForNewStateBought();
}

void MapManager::OpenLastSelectedCity() {
    OpenState(LastPlayedIndex(), /*back=*/true);
}

const States& MapManager::PlayedState() const {
    auto played = std::ranges::find(StatesList, LastPlayedIndex(), [](States* state) { return state->SavedIndex(); });
    // Falls back on a state marked for the start when the saved index matches none. At least one
    // state has to be marked, as the result is dereferenced.
    if (played == StatesList.end()) played = std::ranges::find_if(StatesList, &States::SelectedForStart);
    return **played;
}

void MapManager::BuyState(const Decimal& stateCost) {
    StateMoneyManager& total = *StateMoneyManager::Instance;
    for (States* state : StatesList) {
        if (state->HasUnlocked()) state->RemoveMoneyFromState(total.MoneyAmount, stateCost);
    }
    // Lowered after the loop, so that the unlocked states are all handed the total from before the
    // purchase.
    total.RemoveMoney(stateCost);
}

void MapManager::AddMoneyToStates(const Decimal& moneyAmount, int cityID) {
    for (States* state : StatesList) {
        // Ends at the first unlocked state with this id; if there is none, no wallet changes.
        if (state->HasUnlocked() && state->GetCityID() == cityID) return state->AddMoney(moneyAmount);
    }
}

void MapManager::CollectMoneyFromStates() {
    if (!MapTutorialManager::Instance->CanCollectMoney) return;
    for (const States* state : StatesList) {
        if (!state->HasUnlocked()) continue;
        const Vec2 pixel = MapCamera->WorldToScreen(state->Owner().Position());
        FlyCoins({pixel, 0}, *MoneyFlowAnimationParent, MoneyFlowAnimationTarget);
    }
}

}  // namespace tolltown

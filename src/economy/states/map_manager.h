#pragma once

#include <vector>

#include "economy/states/states.h"
#include "economy/states/states_table.h"
#include "engine/render/camera.h"

namespace tolltown {

/// The map of states, on which the player buys further states and picks the one to play. It takes the place of the
/// city while it is open.
class MapManager : public Manager<MapManager> {
public:
    StatesTable DefaultTable;             ///< The prices of single-city mode.
    std::vector<StatePrices> Variants;    ///< Those of big-map mode, from variant 1 on.
    std::vector<Ref<States>> StatesList;  ///< The states that can be played.

    std::vector<Ref<Object>> CityView;  ///< Hidden while the map is open: the city's world and its screen.
    Ref<Object> Map;                    ///< The map's world with its camera; starts hidden.
    Ref<Object> MapCanvas;
    Ref<Camera> MapCamera;
    Ref<Object> MoneyFlowAnimationParent;
    Ref<Object> MoneyFlowAnimationTarget;

    Event<> StateUnlocked;

    bool IsOpen() const { return Map && Map->IsActive(); }
    void OpenMap();

    /// Leaves the map and plays the state with that index, on its first city; or, going back to the state that was
    /// played, on the city where the player was.
    void OpenState(int cityID, bool back = false);
    void OpenLastSelectedCity();

    /// The state that is played; known even before the map was ever opened.
    const States& PlayedState() const;

    /// Takes the cost out of the unlocked states' wallets, from each in proportion to what it holds.
    void BuyState(const Decimal& stateCost);
    void AddMoneyToStates(const Decimal& moneyAmount, int cityID);

    /// Coins fly from every unlocked state to the total, to show where it comes from. No money moves.
    void CollectMoneyFromStates();

    const StatesTable& GetStatesDatas() const { return _variantTable.empty() ? DefaultTable : _variantTable; }
    void SetBigMapStatesDatas();

    /// Keeps what a tester has typed.
    static void BigMapStatesDatasChangeOver(const std::string& text);

private:
    void LoadStatesDataFromRemote();
    void SwitchView(bool toMap);

    StatesTable _variantTable;
};

}  // namespace tolltown

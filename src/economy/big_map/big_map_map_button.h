#pragma once

#include "economy/city/city_data.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// What a locked city or map of states says of itself: the road level that opens it.
std::string UnlocksAtRoadLevel(int level);

/// The map view: an overview of the played state, in which a tap picks a city and a button leads to the map of states.
class BigMapMapButton : public Manager<BigMapMapButton> {
public:
    Ref<Object> MapViewCanvas;
    Ref<Object> MapButtonTutorialHand;
    Ref<Object> MapButtonWarning;
    Ref<Button> BigMapStatesMapButton;
    Ref<Object> BigMapStatesMapButtonClickTutorial;
    Ref<Text> BigMapStatesMapButtonRequiredRoadLevelText;
    int BigMapStatesMapButtonActivateLevel = 8;  ///< The first state's road level that opens the map of states.

    Event<> MapButotnClickedEvent;  ///< The map view has opened.
    Event<> CitySelectedEvent;      ///< A city was picked or bought.

    void MapButtonClick();

    /// Leaves the map view for that city.
    void SelectCity(CityData& city);
    void ClickFirstCityForNewStateBought();

    /// Announces the map of states, once, when its road level is reached.
    void CheckBigMapStateWarning();

    void ActivateWarningButton() { SetActive(MapButtonWarning, true); }
    void DisableWarningButton() { SetActive(MapButtonWarning, false); }
    void ActivateButtonHandTutorial();
    void DisableButtonHandTutorial() { SetActive(MapButtonTutorialHand, false); }
    void StopBigMapStatesMapButtonClickTutorial();
    /// A press on the grey button: the toast says at which road level the map of states opens.
    void SayWhyStatesMapIsLocked();

    void Update() override;

private:
    bool IsStatesMapUnlocked() const;
    void ShowStatesMapButton();

    bool _canSelectCities = false;
};

}  // namespace tolltown

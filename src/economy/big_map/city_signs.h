// What the map view shows above each city.
#pragma once

#include "economy/city/city_data.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Lets a label rise with what the city has earned in the last two seconds.
class BigMapCityGain : public Component {
public:
    Ref<CityData> City;
    Ref<Text> MoneyText;  ///< On an object below this one.
    float TargetY = 40;   ///< The label's local height and scale at the end of its rise.
    float TargetScale = 1.3f;

    void Update() override;

private:
    void ShowGain();

    float _timer = 0;
    bool _mapActive = false;
};

/// Shows its first child, the sign, while a city can be picked.
class BigMapCityPlayHere : public Component {
public:
    void OnCreate() override;
};

}  // namespace tolltown

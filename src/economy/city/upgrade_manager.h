#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/city/city_data.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// The city manager. It knows which state (or, in single-city mode, which city) is played, switches to another one,
/// and keeps the vehicle counts that traffic and economy share.
class UpgradeManager : public Manager<UpgradeManager> {
public:
    // Authored

    std::vector<Ref<CityData>> CityDatas;  ///< The cities of single-city mode. Big-map mode plays entry 0.
    Ref<Object> BigMapCityData;            ///< The big map's root, with its BigMapReset. It starts hidden.
    Ref<Object> UpgradesPanel;
    Ref<Object> MyCarsButton;
    bool ActivateCitySystem = true;   ///< The upgrades wait for the first city change before they load.
    bool ActivateMergeSystem = true;  ///< Vehicles spawn from the owned lists, and can be merged.
    int SpawnAmount = 1;
    float AngerTime = 2;      ///< Seconds that a vehicle waits before it gets angry.
    int MinimumCarLevel = 0;  ///< The level of bought cars.

    // Vehicles by level, counted from 0. Whoever changes an owned list calls SaveCarCounts().

    std::vector<int> CarAmountsByLevel = std::vector<int>(5);
    std::vector<int> BusAmountsByLevel = std::vector<int>(3);
    std::vector<int> TruckAmountsByLevel = std::vector<int>(4);
    std::vector<int> SpecialCarsAmountsByLevel = std::vector<int>(4);
    std::vector<int> PrinterCarsAmountsByLevel = std::vector<int>(6);
    std::vector<int> ActiveCarAmountsByLevel = CarAmountsByLevel;
    std::vector<int> ActiveBusAmountsByLevel = BusAmountsByLevel;
    std::vector<int> ActiveTruckAmountsByLevel = TruckAmountsByLevel;
    std::vector<int> ActiveSpecialCarsAmountsByLevel = SpecialCarsAmountsByLevel;
    std::vector<int> ActivePrinterCarsAmountsByLevel = PrinterCarsAmountsByLevel;
    int MoneyTruckAmount = 0;  ///< 1 while a money truck is due.
    int ActiveMoneyTruckAmount = 0;
    std::array<int, 3> TotalVehiclesAmount{};  ///< Target numbers of cars, buses and trucks.
    Decimal IncomeAmountPerCar;                ///< The toll of a car of level 0.

    /// The lists above, by kind. The money truck has none, and throws.
    std::vector<int>& Owned(CarTypes kind);
    std::vector<int>& OnRoad(CarTypes kind);
    void SaveCarCounts();

    // What is played

    std::string CityName;                ///< The city prefix of saved keys.
    std::string SelectedBigMapCityName;  ///< The state prefix: empty for the first state, "5C" for state 5.
    int SelectedBigMapCityIndex = 0;
    int ActiveCityLevel = 0;  ///< The index into CityDatas.
    int MaximumCarLevel = 4;
    std::vector<Ref<Object>> Intersections;
    std::vector<int> MinimumCarListByIntersectionLevel;
    bool ShouldResetTraffic = false;  ///< Showing another layout clears the roads.
    Event<> OnCityChangeEvent;
    Event<> OnNewIntersectionActivated;

    /// What the mode puts before a key that is kept per wallet: "5CBigMap" in big-map mode, else the city prefix.
    std::string ModePrefix() const;

    /// The city that the player looks at; none before the first city change.
    CityData* FocusedCity() const;

    /// Opens a state by its index, or in single-city mode a city, and reloads the whole economy from the save.
    void ChangeCity(int cityUpgradeLevel);
    void OpenSavedCity();

    /// Shows the layout of that level, counted from 1.
    void ActivateIntersection(int intersectionLevel);
    void ActivateIntersectionOnStart(int intersectionLevel);

    void SetBusCount();

    /// Spends free building tickets on the focused city.
    void UpgradeOrBuyBuildingsOfCurrentCity();

    void Start() override;

private:
    void SettleWhatIsUnderWay();
    void SelectCity(int index);
    void ReloadEconomy();

    Ref<CityData> _selectedCity;
};

}  // namespace tolltown

#pragma once

#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/scene/object.h"

namespace tolltown {

class CarController;

/// One city, on its root object: what was authored for it, the vehicles inside it, and what it has lately earned.
class CityData : public Component {
public:
    static constexpr int NoCarLimit = 100000;
    static constexpr auto CarLimitsKey = "MaxCarCountByDrawLevel";  ///< Saved after the CityID.

    std::string CityID;  ///< The prefix of its saved keys; empty for the first city.
    int MaxCarLevel = 4;
    int LevelCount = 0;                      ///< Its drawable roads.
    std::vector<Ref<Object>> Intersections;  ///< Its layouts, of which one shows.
    std::vector<int> MinCarLevelByIntersectionLevel;
    Ref<Object> Buildings;

    /// Vehicle limits by drawn-road level. Give it LevelCount + 2 entries; the text below overwrites them at the start.
    std::vector<int> MaxCarCountByDrawLevel;
    std::string DefaultMaxCarCountString;  ///< "1,5/2,0/3,12": pairs of level and count, 0 for no limit.

    Ref<Object> LastSettedCamera;  ///< Camera anchors: for looking at the city, and for drawing its next road.
    Ref<Object> LastSettedCameraForDraw;
    int LastDrawedRoadIndexInDrawList = 0;

    std::vector<Ref<CarController>> MyCars;
    int MaxCarAmount = 0;  ///< How many vehicles it takes at present; the spawner sets it.
    float SpawnerRate = 0;
    Decimal TotalGain;  ///< Collected while the map view shows.

    int Number() const;  ///< CityID as a number; 0 for the first city.
    int DrawLevel() const;
    int IntersectionLevel() const;
    int AddedCarAmount() const;

    void AddCar(CarController& car);
    void RemoveCar(CarController& car);

    /// Counts a toll toward TotalGain.
    void AddGainToCity(const CarController& car);

    std::string GetMaxCarCountPrefs() const;
    void SetMaxCarCountPrefs(std::string text);

    /// Reads the saved or authored limit text into the list. An unreadable pair leaves its entry as it is.
    void SetMaxCarCountByDrawLevelWithPrefs();

    void Start() override;
};

}  // namespace tolltown

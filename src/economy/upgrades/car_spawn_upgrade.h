#pragma once

#include <string>

#include "economy/upgrades/hud_upgrade.h"

namespace tolltown {

/// The add-car upgrade. Each level puts cars on the road, and now and then a bus or a truck. It locks at a limit that
/// grows with the focused city's roads.
class CarSpawnUpgrade : public Manager<CarSpawnUpgrade, TieredUpgrade> {
public:
    int AddedCarAmount = 1;  ///< Per purchase.
    int StartCarCount = 4;

    /// Its level key, prices and reports.
    static const Traits Description;

    CarSpawnUpgrade();

    /// Locks or unlocks the button at the limit.
    void CheckMaxLevel();
    void NewRoadBought();

    /// How many vehicles a city of the played state has been given, the first city's starting cars included.
    int GetAddedCarAmountPerCity(const std::string& cityID) const;

    /// Adds to the focused city's count. Whoever hands out a vehicle calls it with 1.
    void SetAddedCarAmountPerCity(int addedCarAmount);

    /// Adds to, or takes from, one city's count. Both do nothing in single-city mode.
    void ChangeAddedCarAmount(const std::string& cityID, int change);
    static std::string AddedCarAmountKey(const std::string& cityID);

    /// The car limit of single-city mode.
    static int GetMaxLevelByIntersectionLevel(int intersectionLevel);

    /// For balancing: writes the prices of the first thousand levels to Tolltown.csv, beside the data folder.
    static void GetAllLevelPrice();

protected:
    void Reload() override;
    void RaiseLevel() override;
    int FreeTickets() const override;
    void SpendFreeTicket() override;

private:
    bool IsAtLimit() const;
    void SetSpawnAmount();
};

}  // namespace tolltown

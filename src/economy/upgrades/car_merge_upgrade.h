#pragma once

#include <list>

#include "economy/upgrades/hud_upgrade.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

class CarController;

/// The merge upgrade: three owned vehicles of one level become one of the next. Buses go first, then trucks, then
/// cars, each at the highest level that has enough. It also saves and loads the owned lists.
class CarMergeUpgrade : public Manager<CarMergeUpgrade, TieredUpgrade> {
public:
    static constexpr int CarAmountForMerge = 3;

    Ref<Object> EmptySlot;  ///< Shown while the button is not; optional.
    /// Points the way to the vehicle panel; optional. Once the panel has been opened the way is known, so it goes then
    /// and does not come back.
    Ref<Object> CarWindowFinger;

    /// Its level key, prices and reports.
    static const Traits Description;

    CarMergeUpgrade();

    bool AreThereEnoughCarsForMerge() const;

    /// Shows the button exactly while cars can be merged.
    void CheckMaxLevel();

    /// Purchases wait from the first-merge pop-up's opening until this call.
    void FirsTimeMergedPanelClosed();

    /// The vehicle panel was opened, by whatever way.
    void GarageOpened();

    /// One more of what the last merge made.
    void RewardedGetCar();

    /// Ends running merges with their result, before the state is left.
    void SettleMerges();

    /// The level and the five owned lists. A running merge is saved as if it had ended.
    void SaveUpgrade() override;
    void LoadUpgrade() override;

    void Update() override;
    void OnAppQuit() override { SettleMerges(); }

protected:
    void Reload() override;
    void RaiseLevel() override;
    int FreeTickets() const override;
    void SpendFreeTicket() override;
    bool Refuses() const override { return _carMergedFirstTime; }

private:
    /// What is merged: the kind, and the level of the three.
    struct Merge {
        CarTypes Kind = CarTypes::CAR;
        int CarLevel = 0;
    };

    struct RunningMerge {
        Merge What;
        Ref<CarController> Kept;  ///< Stands on the road until it is replaced.
    };

    static constexpr auto MergeCall = "WaitForMerge";

    void MergeCars();
    void ClearCars(Merge merge);
    void FinishOldestMerge();
    void CheckForMergedFirstTime(Merge merge);
    void ShowCarWindowFinger();

    std::list<RunningMerge> _running;  // Oldest first.
    std::optional<Merge> _lastMerge;
    bool _carMergedFirstTime = false;
    bool _canShowFirstMerge = false;  // The last merge began in the focused city.
};

}  // namespace tolltown

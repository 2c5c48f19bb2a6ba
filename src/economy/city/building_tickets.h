#pragma once

#include <vector>

#include "economy/city/city_data.h"

namespace tolltown {

class Shops;

/// Turns free building tickets into building levels, which rise one after another while offers are held back.
class BuildingTickets : public Manager<BuildingTickets> {
public:
    /// Deals the tickets out two at a time to the city's earliest buildings that can still grow.
    void SpendOn(const CityData& city);

    /// Raises at once every level whose ticket has been spent.
    void Settle();

    /// Gives back the tickets of levels that a crash left unraised.
    void Start() override;
    void OnAppQuit() override { Settle(); }

private:
    Routine<> UpgradeBuildings(std::vector<Ref<Shops>> buyList);
    void Raise(Shops& shop);
    void Release(Shops& shop);

    std::vector<Ref<Shops>> _owed;  // One entry per level that is paid for and not yet raised.
    std::vector<Ref<Shops>> _held;  // Their buttons are closed.
};

}  // namespace tolltown

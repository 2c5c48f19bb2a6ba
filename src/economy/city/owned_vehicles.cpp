/*
 * Stores how many vehicles of each kind and level are owned, as one text per kind with the counts
 * joined by slashes. Load and Save use the prefix of the current mode, while LoadDataForBigMap
 * moves a single city's lists into the shared counts.
 */
#include "economy/city/owned_vehicles.h"

#include <fmt/ranges.h>

#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown::OwnedVehicles {
namespace {

std::string Key(const std::string& prefix, CarTypes kind) {
    // KindNames runs parallel to Kinds; a kind missing from Kinds makes at() throw.
    return fmt::format("{}{}{}", prefix, KeyStem, KindNames.at(std::ranges::find(Kinds, kind) - Kinds.begin()));
}

/// Adds the counts under `key` to `owned`, and returns their sum.
int AddSaved(const std::string& key, std::vector<int>& owned) {
    std::vector<std::string> pieces = Split(Prefs::GetString(key), '/');
    int sum = 0;
    // "3/0/2" adds 3, 0 and 2 to the first three levels. Pieces beyond the list are dropped, and
    // unreadable or negative ones count as 0.
    for (std::size_t level = 0; level < std::min(pieces.size(), owned.size()); ++level) {
        int count = std::max(ParseInt(pieces[level]).value_or(0), 0);
        owned[level] = SaturatingAdd(owned[level], count);
        sum = SaturatingAdd(sum, count);
    }
    return sum;
}

}  // namespace

bool IsListKey(std::string_view key) {
    return std::ranges::any_of(KindNames, [&](std::string_view name) {
        return key.ends_with(name) && key.substr(0, key.size() - name.size()).ends_with(KeyStem);
    });
}

void Save(CarTypes kind, const std::vector<int>& counts) {
    Prefs::SetString(Key(UpgradeManager::Instance->ModePrefix(), kind), fmt::to_string(fmt::join(counts, "/")));
}

void Load() {
    UpgradeManager& cities = *UpgradeManager::Instance;
    std::string prefix = cities.ModePrefix();
    for (CarTypes kind : Kinds) {
        // Cleared first because AddSaved adds to what is there.
        std::ranges::fill(cities.Owned(kind), 0);
        AddSaved(Key(prefix, kind), cities.Owned(kind));
    }
    // Asks for the key, not the sum, so a saved list of zeros gets no starting cars.
    if (!Prefs::Has(Key(prefix, CarTypes::CAR))) cities.CarAmountsByLevel.front() = Tuning::Whole("StartCarCount");
}

// Adds to the current counts, so Load, which clears them, has to come first. Deleting each key
// keeps a second call from counting it twice. A sum of 7 is saved as 12.
void LoadDataForBigMap(const std::string& cityID) {
    constexpr int SpareRoom = 5;
    int sum = 0;
    for (CarTypes kind : {CarTypes::CAR, CarTypes::BUS, CarTypes::TRUCK}) {
        sum = SaturatingAdd(sum, AddSaved(Key(cityID, kind), UpgradeManager::Instance->Owned(kind)));
        Prefs::Delete(Key(cityID, kind));
    }
    if (sum > 0) Prefs::SetInt(CarSpawnUpgrade::AddedCarAmountKey(cityID), SaturatingAdd(sum, SpareRoom));
}

}  // namespace tolltown::OwnedVehicles

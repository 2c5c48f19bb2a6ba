/*
 * Fills one row of the vehicle panel each time it is enabled and grants a vehicle once enough
 * reward videos have been watched. The lock, picture and count come from the shared owned lists,
 * while the videos watched so far are kept in the prefs under the row's own key. A grant puts the
 * vehicles on the road, adds them to the owned list, saves and closes the panel.
 */
#include "economy/garage/car_datas.h"

#include "economy/city/upgrade_manager.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/spawning/add_car_spawner_manager.h"

namespace tolltown {
namespace {

constexpr std::array<const char*, CarTypeCount> KindKeys{"CAR", "BUS", "TRUCK", "MONEYTRUCK", "SPECIAL", "PRINTER"};
constexpr std::array SpecialMultipliers{250, 200, 150, 100};
constexpr int VideosForBestLevel = 2;
constexpr Color Silhouette{0, 0, 0, 0.5f};

}  // namespace

// Level 0 gives 1 whatever the tuned base is, so such a vehicle pays the plain toll.
int TollMultiplier(int carLevel) {
    return ToInt(std::pow(Tuning::Value("GainMultiplierByCarLevel"), static_cast<float>(carLevel)));
}

// A car of level 2 uses "CAR2WatchedAdAmount" on the big map, so all states share one series
// there.
std::string CarDatas::WatchedKey() const {
    // On the big map the city prefix changes with every road that is drawn.
    const std::string city = IsBigMapMode() ? "" : UpgradeManager::Instance->CityName;
    return fmt::format("{}{}{}WatchedAdAmount", city, KindKeys[static_cast<int>(CarType)], CarLevel);
}

bool CarDatas::OwnsFromLevel(int level) const {
    return std::ranges::any_of(UpgradeManager::Instance->Owned(CarType) | std::views::drop(level),
                               [](int count) { return count > 0; });
}

// Owning a better level opens the lower ones too: with counts 0, 0, 1 the row of level 1 is open
// although its own count is 0.
bool CarDatas::IsLocked() const {
    const bool alwaysOpen = CarType == CarTypes::SPECIAL || (CarType == CarTypes::CAR && CarLevel == 0);
    return !alwaysOpen && !OwnsFromLevel(CarLevel);
}

std::string CarDatas::GainPerPassText() const {
    const bool fixed = CarType == CarTypes::SPECIAL && CarLevel < std::ssize(SpecialMultipliers);
    return fmt::format("x{} 过路费", fixed ? SpecialMultipliers[CarLevel] : TollMultiplier(CarLevel));
}

void CarDatas::OnEnable() {
    const bool locked = IsLocked();
    GainText->Set(locked ? "" : GainPerPassText());
    CarImage->Paint = locked ? Silhouette : Colors::White;
    LockPanel->SetActive(locked);
    UnlockPanel->SetActive(!locked);
    CarCount->Set(std::to_string(UpgradeManager::Instance->Owned(CarType).at(CarLevel)));
    // Must be read before SetAdAmount, which leaves the length alone while a series is under way.
    _watchedAdAmount = Prefs::GetInt(WatchedKey());
    SetAdAmount();
    ShowWatched();
}

void CarDatas::SetAdAmount() {
    if (CarType == CarTypes::SPECIAL) return;
    if (CarLevel == 0) {
        AdAmount = 1;
    } else if (_watchedAdAmount == 0) {  // A series that is under way keeps its length.
        AdAmount = OwnsFromLevel(CarLevel + 1) ? _tempAdAmount : VideosForBestLevel;
    }
}

void CarDatas::ShowWatched() {
    WatchedAdText->Set(fmt::format("{}/{}", _watchedAdAmount, AdAmount));
    WatchedAdText->Owner().SetActive(AdAmount > 1);
}

void CarDatas::SetWatched(int amount) {
    _watchedAdAmount = amount;
    Prefs::SetInt(WatchedKey(), amount);
    ShowWatched();
}

// With AdAmount 2, the first video stores 1 and returns. The second reaches 2, resets the series
// to 0 and grants the vehicles.
void CarDatas::RewardedWatched() {
    SetWatched(SaturatingAdd(_watchedAdAmount, 1));
    if (_watchedAdAmount < AdAmount) return;

    SetWatched(0);
    AddCarSpawnerManager::Instance->Spawn(AddCarAmount, CarLevel, CarType);
    int& owned = UpgradeManager::Instance->Owned(CarType).at(CarLevel);
    owned = SaturatingAdd(owned, AddCarAmount);
    UpgradeManager::Instance->SaveCarCounts();
    CarPanel->Hide();
}

}  // namespace tolltown

/*
 * Keeps one city's books: its road levels, the cars inside it, its earnings in the map view and
 * its vehicle limits. Levels and added cars are looked up in the upgrade managers by CityID, so
 * they are not stored here. Start adjusts an older save first and then reads the limits, which
 * also exist as saved text.
 */
#include "economy/city/city_data.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {
namespace {

constexpr auto BigMapSeenKey = "FirstTimeInBigMap";
constexpr int SingleCityBusExtra = 20;
constexpr int SingleCityTruckExtra = 10;

Decimal Extra(std::string_view tuningName, int inSingleCity) {
    return IsBigMapMode() ? Decimal(Tuning::Value(tuningName)) : inSingleCity;
}

}  // namespace

void CityData::Start() {
    if (!IsBigMapMode()) return;
    // The flag is set before the level is changed, so this happens once. A saved level of 4
    // becomes 5, while 0 or 1 is left as it is.
    if (CityID.empty() && !Prefs::GetFlag(BigMapSeenKey)) {
        // A single-city save did not count the tutorial's road.
        Prefs::SetFlag(BigMapSeenKey, true);
        if (int level = DrawLevel(); level > 1) {
            IntersectionUpgrade::Instance->SetDrawUpgradeLevelByCityName(SaturatingAdd(level, 1), CityID);
        }
    }
    SetMaxCarCountByDrawLevelWithPrefs();
}

int CityData::Number() const {
    // An empty or unreadable CityID counts as 0.
    return ParseInt(CityID).value_or(0);
}

int CityData::DrawLevel() const {
    return IntersectionUpgrade::Instance->GetDrawUpgradeLevelByCityName(CityID);
}

int CityData::IntersectionLevel() const {
    return IntersectionUpgrade::Instance->GetLevelByCityName(CityID);
}

int CityData::AddedCarAmount() const {
    return CarSpawnUpgrade::Instance->GetAddedCarAmountPerCity(CityID);
}

void CityData::AddCar(CarController& car) {
    // A car added twice is listed once.
    if (std::ranges::find(MyCars, &car, &Ref<CarController>::Get) == MyCars.end()) MyCars.emplace_back(car);
}

void CityData::RemoveCar(CarController& car) {
    std::erase(MyCars, &car);
}

void CityData::AddGainToCity(const CarController& car) {
    if (!BigMapCamController::Instance->MapViewActive) return;
    Decimal each = UpgradeManager::Instance->IncomeAmountPerCar;
    switch (car.CarType) {
        case CarTypes::CAR: break;
        case CarTypes::BUS: each += Extra("BusExtraGainAmount", SingleCityBusExtra); break;
        case CarTypes::TRUCK:
        case CarTypes::MONEYTRUCK: each += Extra("TruckExtraGainAmount", SingleCityTruckExtra); break;
        case CarTypes::SPECIAL:
        case CarTypes::PRINTER: return;
    }
    // The extra for buses and trucks is multiplied too: a truck with 5 + 10, a multiplier of 2 and
    // CarLevel 3 adds 15 * 8 = 120. Special and printer vehicles have returned by now and add
    // nothing.
    int worth = ToInt(std::pow(Tuning::Value("GainMultiplierByCarLevel"), static_cast<float>(car.CarLevel)));
    TotalGain += each * std::max(worth, 0);
}

std::string CityData::GetMaxCarCountPrefs() const {
    return Prefs::GetString(CityID + CarLimitsKey, DefaultMaxCarCountString);
}

// Saves before moving the text away. The list of limits does not change until
// SetMaxCarCountByDrawLevelWithPrefs runs.
void CityData::SetMaxCarCountPrefs(std::string text) {
    Prefs::SetString(CityID + CarLimitsKey, text);
    DefaultMaxCarCountString = std::move(text);
}

void CityData::SetMaxCarCountByDrawLevelWithPrefs() {
    DefaultMaxCarCountString = GetMaxCarCountPrefs();
    std::vector<std::string> pairs = Split(DefaultMaxCarCountString, '/');
    // Pairs go by position, and the level written in them is not read: "1,5/2,0/3,12" sets the
    // first three entries to 5, NoCarLimit and 12. The list is not lengthened, so surplus pairs
    // are ignored.
    for (std::size_t i = 0; i < std::min(pairs.size(), MaxCarCountByDrawLevel.size()); ++i) {
        std::vector<std::string> pair = Split(pairs[i], ',');
        std::optional<int> count = pair.size() >= 2 ? ParseInt(pair[1]) : std::nullopt;
        if (count && *count >= 0) MaxCarCountByDrawLevel[i] = *count == 0 ? NoCarLimit : *count;
    }
}

}  // namespace tolltown

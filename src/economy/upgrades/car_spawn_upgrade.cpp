/*
 * Sells extra cars and keeps the vehicle counts that follow from them. A purchase spawns the cars,
 * lets TieredUpgrade raise, price and save the level, then books the vehicles both in the
 * UpgradeManager lists and, on the big map, under a saved key per city. Reload and RaiseLevel both
 * go through SetSpawnAmount, which derives the spawn total from Level and rechecks the limit that
 * locks the button. That limit follows the roads: a fixed table in single-city mode, the focused
 * city's own list on the big map.
 */
#include "economy/upgrades/car_spawn_upgrade.h"

#include <fstream>
#include <numeric>

#include "economy/city/upgrade_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_text.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"

namespace tolltown {
namespace {

// PricesOf appends BasePrice to this prefix, so the CarAddBasePrice that GetAllLevelPrice reads
// must stay in step with it.
constexpr auto TuningFamily = "CarAdd";
constexpr int SingleCityAddedCars = 2;
constexpr int SingleCityStartCars = 4;
constexpr int TopLevelOnFirstRoad = 5;

}  // namespace

const TieredUpgrade::Traits CarSpawnUpgrade::Description = {.LevelKey = "CarSpawnUpgradeLevel",
                                                            .TuningFamily = TuningFamily,
                                                            .SingleCityBasePrice = 8,
                                                            .SingleCityMultipliers = {1.2f, 1.07f, 1.05f, 1.03f},
                                                            .SingleCityTierLevels = {10, 20, 50},
                                                            .CityEvent = "car_added",
                                                            .StateEvent = "Upgrade_Car_Add",
                                                            .LoggedEvent = "增加汽车升级"};

CarSpawnUpgrade::CarSpawnUpgrade() {
    Kind = Description;
}

void CarSpawnUpgrade::Reload() {
    constexpr float SecondsUntilCityIsLoaded = 0.2f;
    AddedCarAmount = IsBigMapMode() ? Tuning::Whole("CarAddAddedCarAmount") : SingleCityAddedCars;
    StartCarCount = IsBigMapMode() ? Tuning::Whole("StartCarCount") : SingleCityStartCars;
    TieredUpgrade::Reload();
    SetSpawnAmount();
    // SetSpawnAmount has already checked the limit once, but on the big map IsAtLimit can answer
    // no merely because no city is in focus yet, so it is asked again a moment later.
    After(SecondsUntilCityIsLoaded, [this] { CheckMaxLevel(); });
}

void CarSpawnUpgrade::RaiseLevel() {
    AddCarSpawnerManager::Instance->Spawn(AddedCarAmount, 0, CarTypes::CAR);
    TieredUpgrade::RaiseLevel();

    UpgradeManager& cities = *UpgradeManager::Instance;
    auto give = [this](int& owned, int amount) {
        owned = SaturatingAdd(owned, amount);
        SetAddedCarAmountPerCity(amount);
    };
    // Called after the base class has raised Level, so it judges the level just bought: with a
    // setting of 5, going from 4 to 5 gives a vehicle and going on to 6 does not. A setting of 0
    // turns the gift off, and is tested first because the modulo would divide by zero.
    auto isDue = [this](std::string_view tuningName) {
        int every = Tuning::Whole(tuningName);
        return every != 0 && Level % every == 0;
    };
    give(cities.CarAmountsByLevel.at(cities.MinimumCarLevel), AddedCarAmount);
    if (isDue("TruckAddAmountByCarAddLevel")) give(cities.TruckAmountsByLevel.front(), 1);
    if (isDue("BusAddAmountByCarAddLevel")) give(cities.BusAmountsByLevel.front(), 1);

    // Comes after the counts are raised, since the single-city limit check inside sums them.
    SetSpawnAmount();
    cities.SaveCarCounts();
    MissionManager::Instance->OnCarAdded();
}

void CarSpawnUpgrade::SetSpawnAmount() {
    // Level 1 stands for the starting cars alone. In a single city, level 5 gives 4 + 2 * 4 = 12.
    // The 1.0 turns the sum into a double, so a huge Level cannot overflow an int on the way.
    UpgradeManager::Instance->TotalVehiclesAmount[0] = ToInt(StartCarCount + AddedCarAmount * (Level - 1.0));
    CheckMaxLevel();
}

void CarSpawnUpgrade::CheckMaxLevel() {
    bool atLimit = IsAtLimit();
    SetActive(MaxLevel, atLimit);
    SetLocked(atLimit);
}

// Lifts the lock without asking IsAtLimit; the next CheckMaxLevel puts it back if the limit still
// holds.
void CarSpawnUpgrade::NewRoadBought() {
    SetActive(MaxLevel, false);
    SetLocked(false);
}

bool CarSpawnUpgrade::IsAtLimit() const {
    const IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    const UpgradeManager& cities = *UpgradeManager::Instance;
    if (!IsBigMapMode()) {
        int drawLevel = roads.GetDrawUpgradeLevel();
        // Added up in 64 bits, because several large int counts could overflow an int.
        auto owned = std::accumulate(cities.CarAmountsByLevel.begin(), cities.CarAmountsByLevel.end(), std::int64_t{0});
        return (drawLevel == 1 && Level >= TopLevelOnFirstRoad) || owned >= GetMaxLevelByIntersectionLevel(drawLevel);
    }

    if (roads.GetDrawUpgradeLevelByCityName("") == 2 && Level >= TopLevelOnFirstRoad) return true;
    const CityData* city = cities.FocusedCity();
    if (!city) return false;
    const std::vector<int>& limits = city->MaxCarCountByDrawLevel;
    int drawLevel = city->DrawLevel();
    // The draw level serves as a zero-based index, so level 3 reads the fourth entry. A level past
    // the end of the list counts as full, and that test must come first to keep the index in
    // range.
    return drawLevel >= std::ssize(limits) || city->MaxCarAmount >= limits[drawLevel];
}

// Levels 1 to 8 read the table: 1 and 2 give 20, 3 gives 40 and 8 gives 116, each plus the tuned
// extra. The early returns keep other levels away from the index; level 9 gets 800 and level 0
// gets 250, both without the extra.
int CarSpawnUpgrade::GetMaxLevelByIntersectionLevel(int intersectionLevel) {
    static constexpr std::array Limits{20, 20, 40, 60, 80, 90, 104, 116};
    constexpr int LimitBeyond = 800;
    constexpr int LimitWithoutRoad = 250;
    if (IsBigMapMode() || intersectionLevel > std::ssize(Limits)) return LimitBeyond;
    if (intersectionLevel < 1) return LimitWithoutRoad;
    return SaturatingAdd(Limits[intersectionLevel - 1], Tuning::Whole("ExtraCarAmountPerIntersection"));
}

std::string CarSpawnUpgrade::AddedCarAmountKey(const std::string& cityID) {
    return UpgradeManager::Instance->SelectedBigMapCityName + cityID + "CityAddedCarAmount";
}

// The saved count leaves the starting cars out. They are added on reading, and only for the empty
// city ID.
int CarSpawnUpgrade::GetAddedCarAmountPerCity(const std::string& cityID) const {
    return SaturatingAdd(Prefs::GetInt(AddedCarAmountKey(cityID)), cityID.empty() ? StartCarCount : 0);
}

void CarSpawnUpgrade::SetAddedCarAmountPerCity(int addedCarAmount) {
    if (const CityData* city = UpgradeManager::Instance->FocusedCity())
        ChangeAddedCarAmount(city->CityID, addedCarAmount);
}

void CarSpawnUpgrade::ChangeAddedCarAmount(const std::string& cityID, int change) {
    if (!IsBigMapMode()) return;
    Prefs::AddInt(AddedCarAmountKey(cityID), change);
    CarSpawner::Instance->SetTotalMaxCarCountOnBigMap();
}

void CarSpawnUpgrade::GetAllLevelPrice() {
    constexpr int LastLevel = 1000;
    Tiers tiers = Tiers::OfPrices(TuningFamily);
    Decimal exact = Tuning::Whole("CarAddBasePrice");
    std::ofstream table(Device::Options().DataFolder / ".." / "Tolltown.csv");
    table << "添加汽车等级,添加汽车升级所需金币,金币格式化\n";
    for (int level = 1; level <= LastLevel; ++level) {
        // Only the printed copy goes through the price floor. The exact value grows on, one step a
        // row, so rounding does not build up, just as NextPrice grows from the base and floors
        // last.
        Decimal price = WithPriceFloor(exact);
        table << fmt::format("{},{},{}\n", level, price.Floor().ToString(), ShortMoney(price));
        exact = tiers.Grow(exact, level, level + 1);
    }
    // A stream that failed to open or to write stays failed, so one test after the loop covers
    // both.
    if (!table.flush()) Log::Warning("the price table could not be written");
}

int CarSpawnUpgrade::FreeTickets() const {
    return SubIAPManager::Instance->GetFreeAddCarTicket();
}

void CarSpawnUpgrade::SpendFreeTicket() {
    SubIAPManager::Instance->RemoveFreeAddCarTicket();
}

}  // namespace tolltown

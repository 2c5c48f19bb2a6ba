/*
 * Turns authored content into a Reward and hands a Reward out. Read maps names to amounts through
 * a table of member pointers and passes vehicle entries to ReadVehicles, while Grant sends each
 * kind of gift to the manager that keeps it. Vehicles go one by one through GiveVehicle, which
 * counts and saves first and lets the car onto the road afterwards, at once or after a delay. A
 * new amount needs its place in Read, IsEmpty and Grant alike.
 */
#include "monetisation/rewards/reward.h"

#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/shop/coupon_ticket_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "traffic/spawning/add_car_spawner_manager.h"

namespace tolltown {
namespace {

Reward::Vehicles ReadVehicles(const Content& entry) {
    // The order must match the names in the next line, because OneOf's result is used as an index
    // here.
    constexpr CarTypes Kinds[] = {CarTypes::CAR, CarTypes::BUS, CarTypes::TRUCK, CarTypes::SPECIAL};
    const CarTypes kind = Kinds[entry["kind"].OneOf<int>({"CAR", "BUS", "TRUCK", "SPECIAL"})];
    // The level's upper bound comes from the lists UpgradeManager holds, so that manager must
    // exist before vehicles are read.
    const int levels = static_cast<int>(UpgradeManager::Instance->Owned(kind).size());
    return {kind, entry["level"].Int(0, levels - 1), entry.Or("count", 1, 1), entry.Or("after", 0.0f, 0.0f),
            entry.Or("every", 0.0f, 0.0f)};
}

}  // namespace

Reward Reward::Read(const Content& content) {
    constexpr std::pair<std::string_view, int Reward::*> Amounts[] = {{"autoClick", &Reward::AutoClickSeconds},
                                                                      {"doubleGates", &Reward::DoubleGatesSeconds},
                                                                      {"incomeBoost", &Reward::IncomeSeconds},
                                                                      {"roadTickets", &Reward::RoadTickets},
                                                                      {"addCarTickets", &Reward::AddCarTickets},
                                                                      {"mergeTickets", &Reward::MergeTickets},
                                                                      {"incomeTickets", &Reward::IncomeTickets},
                                                                      {"buildingTickets", &Reward::BuildingTickets},
                                                                      {"coupons", &Reward::Coupons}};
    Reward reward;
    for (const auto& [name, value] : content.Members()) {
        if (name == "vehicles") {
            for (const Content& entry : value.Items()) reward.Fleet.push_back(ReadVehicles(entry));
            continue;
        }
        const auto* amount = std::ranges::find(Amounts, name, [](const auto& entry) { return entry.first; });
        // Fail must not return, since the line below would then read past the table's end.
        if (amount == std::end(Amounts)) value.Fail("there is no such reward");
        // The arrow binds before the member-pointer operator, so the field is found first and then
        // set: "coupons" with 10 sets Coupons to 10. Names that do not occur leave their fields at
        // 0.
        reward.*amount->second = value.Int(1);
    }
    return reward;
}

bool Reward::IsEmpty() const {
    const int amounts[] = {AutoClickSeconds, DoubleGatesSeconds, IncomeSeconds,   RoadTickets, AddCarTickets,
                           MergeTickets,     IncomeTickets,      BuildingTickets, Coupons};
    return Fleet.empty() && std::ranges::all_of(amounts, [](int amount) { return amount == 0; });
}

void Reward::Grant(Vec3 from, float delay) const {
    SubIAPManager& shop = *SubIAPManager::Instance;
    if (DoubleGatesSeconds > 0) shop.GrantDoubleGates(DoubleGatesSeconds);
    if (AutoClickSeconds > 0) shop.GrantAutoClick(AutoClickSeconds);
    if (IncomeSeconds > 0) shop.GrantIncome(IncomeSeconds);

    if (RoadTickets > 0) shop.AddFreeRoadTicket(RoadTickets);
    if (AddCarTickets > 0) shop.AddFreeAddCarTicket(AddCarTickets);
    if (MergeTickets > 0) shop.AddFreeCarMergeTicket(MergeTickets);
    if (IncomeTickets > 0) shop.AddFreeIncomeTicket(IncomeTickets);
    if (BuildingTickets > 0) {
        shop.AddFreeBuildingTicket(BuildingTickets);
        // Runs once for the whole batch, and after the tickets have been added.
        UpgradeManager::Instance->UpgradeOrBuyBuildingsOfCurrentCity();
    }
    if (Coupons > 0) CouponTicketManager::Instance->AddCouponTicket(Coupons, from);

    for (const Vehicles& vehicles : Fleet) {
        for (int i = 0; i < vehicles.Count; ++i) {
            // With a delay of 1, After 0.5 and Every 0.25, three vehicles drop after 1.5, 1.75 and
            // 2 seconds.
            GiveVehicle(vehicles.Kind, vehicles.Level, delay + vehicles.After + vehicles.Every * static_cast<float>(i));
        }
    }
    MoneyManager::Instance->AddMoney(0);  // The upgrade buttons look at their markers again.
}

void GiveVehicle(CarTypes kind, int level, float delay) {
    int& owned = UpgradeManager::Instance->Owned(kind).at(level);
    // The count stops at the largest int instead of overflowing. It is raised before SaveUpgrade
    // so that the save includes it.
    owned = SaturatingAdd(owned, 1);
    CarSpawnUpgrade::Instance->SetAddedCarAmountPerCity(1);
    CarMergeUpgrade::Instance->SaveUpgrade();

    // Meanwhile it may have come in by the ordinary way, or the player may have left the state.
    const auto drop = [=] {
        UpgradeManager& city = *UpgradeManager::Instance;
        // Compares totals instead of remembering a particular car. With 3 owned and 2 on the road
        // one more drops; with 3 on the road nothing does. Several waiting drops thus fill the gap
        // one at a time and never go past the owned number. Both lists are fetched afresh because
        // they may have changed during the delay.
        if (city.OnRoad(kind)[level] >= city.Owned(kind)[level]) return;
        AddCarSpawnerManager::Instance->Spawn(1, level, kind, /*purchase=*/true);
    };
    // The wait belongs to the spawner manager and the lambda holds copies of kind and level, so
    // the Reward that caused it may be gone by then. Without a delay the drop happens within this
    // call.
    delay > 0 ? AddCarSpawnerManager::Instance->AfterUnscaled(delay, drop) : drop();
}

}  // namespace tolltown

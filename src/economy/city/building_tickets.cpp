/*
 * Spends free tickets in two steps: SpendOn takes them and plans the levels at once, then a
 * routine raises those levels one by one. In between, the debt is held in _owed and in a saved
 * count. Settle uses the first to finish early, and Start uses the second to return tickets after
 * a crash.
 */
#include "economy/city/building_tickets.h"

#include "economy/buildings/shops.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "traffic/roads/road_loader.h"

namespace tolltown {
namespace {

constexpr int TicketsPerRound = 2;
constexpr auto OwedKey = "BuildingTicketsOwed";

// Uses the first layout that has places for buildings and ignores the rest. Buildings with equal
// road levels keep the order of their places.
std::vector<Ref<Shops>> BuildingsOf(const CityData& city) {
    std::vector<Ref<Shops>> shops;
    for (const Object* layout : city.Intersections) {
        const auto* loader = layout->GetInChildren<RoadLoader>();
        if (!loader || loader->ShopsTransforms.empty()) continue;
        for (const Object* place : loader->ShopsTransforms) {
            if (auto* shop = place->Get<Shops>()) shops.emplace_back(shop);
        }
        break;
    }
    std::ranges::stable_sort(shops, {}, [](const Shops* shop) { return shop->RequiredRoadLevel; });
    return shops;
}

void HoldOffers(bool held) {
    RewardedAdsIntervalManager& offers = *RewardedAdsIntervalManager::Instance;
    offers.StopIntervalForIAPBuildings = held;
    SetActive(offers.OffersWindow, !held);
}

// Removes a single entry, as a building with several tickets is listed once for each. The entry
// must exist, since erasing at the end is undefined.
void RemoveOne(std::vector<Ref<Shops>>& shops, const Shops& shop) {
    shops.erase(std::ranges::find(shops, &shop, &Ref<Shops>::Get));
}

}  // namespace

void BuildingTickets::Start() {
    if (Prefs::GetInt(OwedKey) > 0) SubIAPManager::Instance->AddFreeBuildingTicket(Prefs::GetInt(OwedKey));
    Prefs::Delete(OwedKey);
}

void BuildingTickets::SpendOn(const CityData& city) {
    SubIAPManager& tickets = *SubIAPManager::Instance;
    if (tickets.GetFreeBuildingTicket() < 1) return;

    std::vector<Ref<Shops>> candidates = BuildingsOf(city);
    std::vector<Ref<Shops>> buyList;
    // Each round starts again from the first building. With A, B and C unbought and five tickets,
    // the rounds give A B, A B, A; C gets nothing until one of the others is full.
    for (int dealt = 1; dealt > 0;) {
        dealt = 0;
        for (Shops* shop : candidates) {
            if (dealt == TicketsPerRound || tickets.GetFreeBuildingTicket() < 1) break;
            // Levels already promised count too, so a building is not dealt more than it can grow.
            if (shop->GetShopLevel() + shop->FreeUpgradeLevel >= Shops::MaxLevel) continue;
            buyList.emplace_back(shop);
            ++shop->FreeUpgradeLevel;
            tickets.RemoveFreeBuildingTicket();
            ++dealt;
        }
    }
    if (!buyList.empty()) StartRoutine(UpgradeBuildings(std::move(buyList)));
}

Routine<> BuildingTickets::UpgradeBuildings(std::vector<Ref<Shops>> buyList) {
    constexpr float SecondsBeforeFirst = 0.5f;
    constexpr float SecondsBeforeOffers = 1.5f;
    constexpr float SecondsBeforeButtons = 5;

    HoldOffers(true);
    // The whole debt is recorded before the first wait, so an interruption at any later point
    // finds it saved.
    for (Shops* shop : buyList) {
        _owed.emplace_back(shop);
        Prefs::AddInt(OwedKey, 1);
        _held.emplace_back(shop);
        shop->StopCheckingPriceForIAPBuilds = true;
        shop->CloseAllButtons();
    }
    co_await Seconds(SecondsBeforeFirst);
    for (std::size_t i = 0; i < buyList.size(); ++i) {
        // Each wait is a second longer than the last: levels rise about 1.5, 3.5 and 6.5 seconds
        // after the start.
        co_await Seconds(static_cast<float>(i + 1));
        Raise(*buyList[i]);
    }
    co_await Seconds(SecondsBeforeOffers);
    HoldOffers(false);
    co_await Seconds(SecondsBeforeButtons);
    for (Shops* shop : buyList) Release(*shop);
}

void BuildingTickets::Raise(Shops& shop) {
    RemoveOne(_owed, shop);
    if (Prefs::AddInt(OwedKey, -1) <= 0) Prefs::Delete(OwedKey);
    shop.BuyShopWithTicket();
    SetActive({shop.TicketOnGround, shop.Ticket}, false);
}

void BuildingTickets::Release(Shops& shop) {
    RemoveOne(_held, shop);
    // The flag must be cleared first, because CheckPrice returns early while it is set.
    shop.StopCheckingPriceForIAPBuilds = false;
    shop.CheckButtonsAfterIAPBuilds();
}

void BuildingTickets::Settle() {
    if (_held.empty()) return;
    // The routine is stopped first, or it would go on to raise and release the same entries again.
    // Both loops end because Raise and Release each remove one entry.
    StopRoutines();
    while (!_owed.empty()) Raise(*_owed.front());
    while (!_held.empty()) Release(*_held.front());
    HoldOffers(false);
}

}  // namespace tolltown

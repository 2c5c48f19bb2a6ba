#pragma once

#include <array>
#include <deque>

#include "engine/storage/prefs.h"
#include "monetisation/boosts/timed_boost.h"
#include "monetisation/shop/product.h"

namespace tolltown {

/// The player's timed boosts and free tickets, and the shop that sells them for videos.
///
/// Boosts count play time: not while the game is paused, the map of states is open or a challenge runs.
class SubIAPManager : public Manager<SubIAPManager> {
public:
    // Boosts. A grant adds to whatever is left of its kind.

    Ref<Object> Map;
    BoostTimerLook AutoClickLook;
    BoostTimerLook DoubleGatesLook;
    Ref<Object> IncomeBoost;
    Ref<Image> IncomeFiller;
    Ref<Text> IncomeTimerText;

    void GrantAutoClick(int seconds);
    void GrantDoubleGates(int seconds);
    void GrantIncome(int seconds);

    /// Each starts or resumes its boost, and does nothing unless one is saved as running.
    void SetAutoClick();
    void SetDoubleGates();
    void SetIncome();

    bool GetSubIAPAutoClickBought() const { return _autoClick.IsBought(); }
    bool GetSubIAPDoubleGatesBought() const { return _doubleGates.IsBought(); }
    bool GetSubIAPIncomeBought() const { return _income.IsBought(); }

    /// While this holds, tolls, buildings and the printer pay twice.
    bool IncomeBoostActive() const { return _income.IsCounting(); }

    /// Turns what is left of the older combined boost into auto click and double gates. False when there is none.
    bool CheckOldIAP();

    // Free tickets, each of which pays for one upgrade of its kind.

    int GetFreeRoadTicket() const { return Tickets(RoadTicket); }
    int GetFreeAddCarTicket() const { return Tickets(AddCarTicket); }
    int GetFreeCarMergeTicket() const { return Tickets(CarMergeTicket); }
    int GetFreeIncomeTicket() const { return Tickets(IncomeTicket); }
    int GetFreeBuildingTicket() const { return Tickets(BuildingTicket); }
    void AddFreeRoadTicket(int amount) { AddTickets(RoadTicket, amount); }
    void AddFreeAddCarTicket(int amount) { AddTickets(AddCarTicket, amount); }
    void AddFreeCarMergeTicket(int amount) { AddTickets(CarMergeTicket, amount); }
    void AddFreeIncomeTicket(int amount) { AddTickets(IncomeTicket, amount); }
    void AddFreeBuildingTicket(int amount) { AddTickets(BuildingTicket, amount); }
    void RemoveFreeRoadTicket() { AddTickets(RoadTicket, -1); }
    void RemoveFreeAddCarTicket() { AddTickets(AddCarTicket, -1); }
    void RemoveFreeCarMergeTicket() { AddTickets(CarMergeTicket, -1); }
    void RemoveFreeIncomeTicket() { AddTickets(IncomeTicket, -1); }
    void RemoveFreeBuildingTicket() { AddTickets(BuildingTicket, -1); }

    // The shop

    std::deque<Product> Products;
    Ref<Object> NoAdsPopUp;
    Ref<Object> NoAdsPopUpBG;
    Ref<Object> NoAdsPopUpButton;
    Ref<Object> SpecialOffers;  ///< Holds the special offers' icons.
    Ref<Object> Flow1;          ///< The page of test mode,
    Ref<Object> Flow2;          ///< and the one that players see.

    /// The shop's start-up: it opens once a run, the special offers begin and saved boosts resume.
    void Initializer();

    /// Plays one video toward `product`, and grants it when that was the last one needed.
    void Buy(const Product& product);

    /// Works out the packs' money anew, and shows it.
    void SetMoney();

    /// Does nothing during the tutorials, while the calendar shows and while a race prize waits.
    void OpenNoAdsPopUp();
    void ShowPopUpAfterInterstitials() { OpenNoAdsPopUp(); }
    void CloseAndMovePopUp();

    void ShowNoAdsButton();
    void HideNoAdsButton();

    /// After a pack of the older shop.
    void IAPBought();

    void Start() override { ResumeTrafficBoosts(); }
    void Update() override;

private:
    static constexpr auto RoadTicket = "FreeRoadTicketAmount";
    static constexpr auto AddCarTicket = "FreeAddCarTicketAmount";
    static constexpr auto CarMergeTicket = "FreeCarMergeTicketAmount";
    static constexpr auto IncomeTicket = "FreeIncomeTicketAmount";
    static constexpr auto BuildingTicket = "FreeBuildingTicketAmount";

    static int Tickets(const char* key) { return std::max(Prefs::GetInt(key), 0); }
    static void AddTickets(const char* key, int amount) { Prefs::SetInt(key, SaturatingAdd(Tickets(key), amount)); }

    void ResumeTrafficBoosts();
    void CountAutoClick();
    void CountDoubleGates();
    void CountIncome();
    void OnVideoWatched(const Product& product);
    Decimal MoneyOf(const Product& product) const;

    TimedBoost _autoClick{{"SubIAPAutoClickBought", "_iapAutoClickRewardTime", "SubIAPAutoClickTimer"}};
    TimedBoost _doubleGates{{"SubIAPDoubleGatesBought", "_iapDoubleGatesRewardTime", "SubIAPDoubleGatesTimer"}};
    TimedBoost _income{{"SubIAPIncomeBought", "_iapIncomeRewardTime", "SubIAPIncomeTimer"}};
    std::array<Decimal, 4> _moneyAmounts;
    bool _popupShowedOnInit = false;
};

}  // namespace tolltown

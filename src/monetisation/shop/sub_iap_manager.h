#pragma once

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"

namespace tolltown {

/// Timed boosts and free tickets.
class SubIAPManager : public Manager<SubIAPManager> {
public:
    Ref<Object> NoAdsPopUp;

    bool IncomeBoostActive() const { return false; }
    void GrantIncome(int /*seconds*/) {}
    void ShowNoAdsButton() {}
    void HideNoAdsButton() {}

    int GetFreeRoadTicket() const { return Prefs::GetInt("FreeRoadTicketAmount"); }
    void RemoveFreeRoadTicket() { Prefs::AddInt("FreeRoadTicketAmount", -1); }
    int GetFreeAddCarTicket() const { return Prefs::GetInt("FreeAddCarTicketAmount"); }
    void RemoveFreeAddCarTicket() { Prefs::AddInt("FreeAddCarTicketAmount", -1); }
    int GetFreeCarMergeTicket() const { return Prefs::GetInt("FreeCarMergeTicketAmount"); }
    void RemoveFreeCarMergeTicket() { Prefs::AddInt("FreeCarMergeTicketAmount", -1); }
    int GetFreeIncomeTicket() const { return Prefs::GetInt("FreeIncomeTicketAmount"); }
    void RemoveFreeIncomeTicket() { Prefs::AddInt("FreeIncomeTicketAmount", -1); }
    int GetFreeBuildingTicket() const { return Prefs::GetInt("FreeBuildingTicketAmount"); }
    void RemoveFreeBuildingTicket() { Prefs::AddInt("FreeBuildingTicketAmount", -1); }
};

}  // namespace tolltown

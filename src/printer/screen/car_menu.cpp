/*
 * Works out what a model's cell should show and keeps the saved state in step with it. DueState
 * decides, looking at the running job first, then at ownership, drawn roads and money. The saved
 * state doubles as the record of ownership, since UNLOCKED and the states after it count as owned.
 * The order of the enum is therefore part of the save format and also picks the panel.
 */
#include "printer/screen/car_menu.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"

namespace tolltown {

using enum Printer_CarMenuUI::PrinterCarMenuStates;

void Printer_CarMenuUI::OnEnable() {
    _pointedOut = false;
    LevelText->Set(std::to_string(PrinterCarID + 1));
    UnlockLevelText->Set(std::to_string(UnlockLevel));
    SetPrice();
    Refresh();
    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &Printer_CarMenuUI::Refresh);
}

void Printer_CarMenuUI::OnDisable() {
    if (MoneyManager::Instance) MoneyManager::Instance->MoneyChangedEvent.Unsubscribe(this);
}

std::string Printer_CarMenuUI::SaveKey() const {
    return fmt::format("PrinterCar{}Data", PrinterCarID);
}

Printer_CarMenuUI::PrinterCarMenuStates Printer_CarMenuUI::SavedState() const {
    const int saved = Prefs::GetInt(SaveKey());
    // A number outside the six states, such as 7, reads as LOCKED.
    return saved >= 0 && saved < std::ssize(Panels) ? static_cast<PrinterCarMenuStates>(saved) : LOCKED;
}

Decimal Printer_CarMenuUI::UnlockPrice() const {
    constexpr int CarsPerRoad = 8;  // At a multiplier of 1, for the price of the road that makes it available.
    // An unlock level of 10 takes the road price of level 8. If that is 800, a multiplier of 2
    // asks 200.
    return IntersectionUpgrade::Instance->GetPriceByLevel(UnlockLevel - 2) / CarsPerRoad * PriceMultiplier;
}

void Printer_CarMenuUI::SetPrice() {
    _price = UnlockPrice();
    UnlockPriceText->Set(Dollars(_price));
}

Printer_CarMenuUI::PrinterCarMenuStates Printer_CarMenuUI::State() const {
    return DueState(SavedState() >= UNLOCKED);
}

Printer_CarMenuUI::PrinterCarMenuStates Printer_CarMenuUI::DueState(bool owned) const {
    if (PrintJob::Model() == PrinterCarID) return PRINTING;
    if (owned) return PrintJob::Model() == PrintJob::NoModel ? UNLOCKED : OTHERCARPRINTING;
    // Once a cell has been saved as available, a lower road count does not lock it again.
    if (SavedState() == LOCKED && IntersectionUpgrade::Instance->TotalDrawedRoadCount < UnlockLevel) return LOCKED;
    return MoneyManager::Instance->HasEnoughMoney(UnlockPrice()) ? LOCKEDWITHMONEY : LOCKEDREWARDED;
}

void Printer_CarMenuUI::Refresh() {
    ChangeMenuState(State());
}

void Printer_CarMenuUI::ChangeMenuState(PrinterCarMenuStates state) {
    // Refresh runs on every money change, so only a real change of state is written.
    if (state != SavedState()) Prefs::SetInt(SaveKey(), static_cast<int>(state));
    for (const Ref<Object>& panel : Panels) panel->SetActive(panel == Panels[static_cast<int>(state)].Get());
    Warning->SetActive(state == PRINTING && PrintJob::IsCompleted());
    const bool pressable = state == LOCKEDWITHMONEY || state == LOCKEDREWARDED || state == UNLOCKED;
    _pointedOut = _pointedOut && pressable;
    OfferHand->SetActive(_pointedOut);
}

void Printer_CarMenuUI::PointOut() {
    _pointedOut = true;
    Refresh();
}

// Takes the price worked out when the cell was enabled, which is the one on display. Should the
// payment itself cause a Refresh, the model still counts as not owned, and the next call settles
// that.
void Printer_CarMenuUI::UnlockButtonClicked() {
    MoneyManager::Instance->RemoveMoney(_price);
    RewardedWatched();
}

void Printer_CarMenuUI::RewardedWatched() {
    // During another model's job this gives OTHERCARPRINTING, which also counts as owned, so the
    // unlock is kept.
    ChangeMenuState(DueState(true));
}

void Printer_CarMenuUI::PrintCar() {
    MainPrinterManager::Instance->ShowPrinter(PrinterCarID);
    Prefs::SetInt(PrintJob::ModelKey, PrinterCarID);
}

}  // namespace tolltown

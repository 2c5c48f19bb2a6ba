/*
 * Moves the player between the city and the printer screen and takes a print job from its opening
 * to the finished car's delivery. The job itself lives in Prefs under the PrintJob keys, while the
 * selected and the offered model are kept in memory. ShowPrinter sets the selected model and
 * PrintCompleted delivers that one, so the first has to run before the second. An offer starts in
 * CheckPrinterOffered, whose stored model ShowOfferedAsk and AcceptOffer then use.
 */
#include "printer/main_printer_manager.h"

#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/scene/time.h"
#include "printer/line/printer_manager.h"
#include "printer/print_job.h"
#include "printer/printed_cars_spawn_manager.h"
#include "printer/screen/car_menu.h"
#include "printer/screen/printer_offers.h"
#include "printer/visuals/machine_effects.h"
#include "shell/state/game_state_manager.h"
#include "traffic/spawning/add_car_spawner_manager.h"

namespace tolltown {
namespace {

// Saves hold the count under this exact spelling, so changing it would lose the count.
constexpr auto PlayClockKey = "PrinterSecterLevel";
constexpr auto OfferedKey = "PrinterOffered";  // The unlock level of the model that was offered last.
constexpr float SecondsPerPayment = 1;
constexpr float SecondsPerLevel = 30;

}  // namespace

void MainPrinterManager::Init() {
    if (!AB_CarPrinterActive) return;
    _secretLevel = Prefs::GetInt(PlayClockKey);
    PrinterMainGameIcon->Show();
    PrinterChangeColors::Instance->SetSelectedPrinterColors(PrintJob::Model());
}

void MainPrinterManager::Start() {
    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, [this] {
        if (PrinterOfferPanel->IsActive()) ShowOfferedAsk();
    });
}

// Both timers stand still while the game is paused or the city is shown, and go on from where they
// were. A frame pays at most once, however long it lasts.
void MainPrinterManager::Update() {
    if (!AB_CarPrinterActive || !PrinterActive || IsGamePaused()) return;
    _timer += Time::Delta();
    if (_timer >= SecondsPerPayment) {
        _timer = 0;
        MoneyManager::Instance->AddMoney(GainPerSecManager::Instance->GainPerSec);
    }
    _secretLevelTimer += Time::Delta();
    if (_secretLevelTimer >= SecondsPerLevel) {
        _secretLevelTimer = 0;
        _secretLevel = Prefs::AddInt(PlayClockKey, 1);
    }
}

void MainPrinterManager::CheckPrinterOffered() {
    const int roads = IntersectionUpgrade::Instance->TotalDrawedRoadCount;
    // The count of the last offer is remembered, so calling this again at the same count does
    // nothing.
    if (!AB_CarPrinterActive || roads == Prefs::GetInt(OfferedKey)) return;
    const auto found = std::ranges::find(MenuCells, roads, &Printer_CarMenuUI::UnlockLevel);
    if (found == MenuCells.end()) return;

    const Printer_CarMenuUI& cell = **found;
    if (cell.State() == Printer_CarMenuUI::PrinterCarMenuStates::LOCKED) return;
    // ShowOfferedAsk uses this ID as an index into MenuCells, so the cells must stand in the order
    // of their IDs. It has to be set before that call, which does nothing while no model is
    // offered.
    _offeredCarIndex = cell.PrinterCarID;
    CarIncome->Set(Dollars(UpgradeManager::Instance->IncomeAmountPerCar * cell.IncomeMultiplier));
    CarMultiplier->Set(fmt::format("x{}", cell.IncomeMultiplier));
    ShowOfferedAsk();
    ModelOffered.Fire(cell.PrinterCarID);
    PrinterOfferPanel->Show();
    Prefs::SetInt(OfferedKey, roads);
}

void MainPrinterManager::ShowOfferedAsk() {
    using enum Printer_CarMenuUI::PrinterCarMenuStates;
    if (_offeredCarIndex == PrintJob::NoModel) return;
    const Printer_CarMenuUI& cell = *MenuCells.at(_offeredCarIndex);
    const Printer_CarMenuUI::PrinterCarMenuStates state = cell.State();
    CarUnlockPrice->Set(Dollars(cell.UnlockPrice()));
    CarUnlock->SetActive(state == LOCKEDWITHMONEY);
    CarUnlockByVideo->SetActive(state == LOCKEDREWARDED);
    // While model 2 prints, an offer of model 3 shows the busy note, but an offer of model 2 does
    // not.
    const bool ownJob = PrintJob::Model() == PrintJob::NoModel || PrintJob::Model() == _offeredCarIndex;
    CarBusy->SetActive(!ownJob);
}

void MainPrinterManager::AcceptOffer() {
    PrinterOfferPanel->Hide();
    PrinterMenuPanel->Show();
    // This comes after the menu is shown, because a cell clears its mark in OnEnable.
    if (_offeredCarIndex != PrintJob::NoModel) MenuCells.at(_offeredCarIndex)->PointOut();
}

// For a new job the menu saves the model key only after this returns, so the code here works from
// carIndex and not from PrintJob::Model().
void MainPrinterManager::ShowPrinter(int carIndex) {
    if (carIndex == PrintJob::NoModel) return;
    PrinterManager& machine = *PrinterManager::Instance;
    _selectedCarIndex = carIndex;
    PrinterChangeColors::Instance->SetSelectedPrinterColors(carIndex);
    for (PrinterHead* head : machine.AllPrinters) head->Movement->DrawSpline();
    // The screen changes first, because the finish presents the car only on the printer screen.
    SwitchScreen(true);
    if (PrintJob::IsCompleted()) {
        machine.ActivateFinishedObjectSequence();
    } else {
        machine.ShowSilhouette();
    }
}

void MainPrinterManager::HidePrinter() {
    if (!PrintJob::IsCompleted()) SwitchScreen(false);
}

void MainPrinterManager::SwitchScreen(bool toPrinter) {
    // Set before the views change, so that whatever reacts to them already finds the new mode.
    PrinterActive = toPrinter;
    SetActive(PrinterViews, toPrinter);
    SetActive(CityViews, !toPrinter);
    PrinterMenuPanel->Hide();
}

void MainPrinterManager::PrintCompleted() {
    // HidePrinter refuses while this flag is set, so it has to be cleared first.
    Prefs::SetFlag(PrintJob::CompletedKey, false);
    HidePrinter();

    // The owned count before the increment becomes the new car's index. With two cars of model 3
    // owned, this passes level 4, the car gets index 2 and the count then rises to 3. The next
    // start makes indices 0 to 2, so the car finds its own data again.
    PrintedCarsSpawnManager::Instance->CreateNewCar(_selectedCarIndex + 1);
    AddCarSpawnerManager::Instance->Spawn(1, _selectedCarIndex, CarTypes::PRINTER, false);
    ++UpgradeManager::Instance->PrinterCarsAmountsByLevel.at(_selectedCarIndex);
    CarSpawnUpgrade::Instance->SetAddedCarAmountPerCity(1);
    CarMergeUpgrade::Instance->SaveUpgrade();

    PrinterRewardedManager::Instance->CarCollected();
    // Cleared last, so PrintJob::Model() still names the job while the steps above run.
    Prefs::SetInt(PrintJob::ModelKey, PrintJob::NoModel);
}

}  // namespace tolltown

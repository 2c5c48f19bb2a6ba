/*
 * Polls other objects each frame to refresh small displays, and pulses a reminder button from a
 * timer that a click or a pulse sets back to zero.
 */
#include "printer/screen/printer_readouts.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "engine/scene/time.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"

namespace tolltown {

void PrinterCompletePercentage::Update() {
    CompleteFiller->FillAmount = PrinterManager::Instance->GetPercentage();
    Caption->Set(fmt::format("{}%", ToInt(CompleteFiller->FillAmount * 100)));
}

void PrinterCopierForBoosters::Update() {
    for (const auto& [city, printer] : Mirrors) {
        printer.Root->SetActive(city.Root->IsActive());
        // A hidden boost keeps its last fill and text, which are copied afresh once it shows
        // again.
        if (!printer.Root->IsActive()) continue;
        printer.Filler->FillAmount = city.Filler->FillAmount;
        printer.Seconds->Set(city.Seconds->Get());
    }
}

void PrinterButtonWarningChecker::ClickButton() {
    WarningButton->Hide();
    _timer = 0;
}

void PrinterButtonWarningChecker::Update() {
    constexpr int RoadsForFirstModel = 5;
    constexpr int Swings = 6;
    const MainPrinterManager& mode = *MainPrinterManager::Instance;
    // Leaving early keeps the timer: 60 seconds in the city, a visit to the printer and 30 more in
    // the city make the default 90.
    if (!mode.AB_CarPrinterActive || mode.PrinterActive) return;
    if (IntersectionUpgrade::Instance->TotalDrawedRoadCount < RoadsForFirstModel) return;

    _timer += Time::Delta();
    if (_timer < WarningTime) return;
    _timer = 0;
    WarningButton->Show();
    Tweens::Scale(WarningButton, 1.2f, 0.5f).Looped(Swings, Loop::Yoyo);
}

}  // namespace tolltown

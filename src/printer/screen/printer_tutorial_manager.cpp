/*
 * Runs the hints as one routine that looks at the game's state once a frame. Start launches it
 * unless the finished flag is stored. Teach then waits for the player to reach the printer and
 * awaits one lesson after another, so a later hint cannot show before the earlier one is done.
 */
#include "printer/screen/printer_tutorial_manager.h"

#include "engine/storage/prefs.h"
#include "printer/economy/head_upgrades.h"
#include "printer/main_printer_manager.h"
#include "shell/state/game_state_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

bool IsPlayerAtPrinter() {
    const MainPrinterManager& mode = *MainPrinterManager::Instance;
    return mode.AB_CarPrinterActive && mode.PrinterActive && !IsGamePaused();
}

bool IsPlayerTapping() {
    return IsPlayerAtPrinter() && SpeedClickManager::Instance->Speed == SpeedClickManager::Instance->FastSpeed;
}

}  // namespace

void PrinterTutorialManager::Start() {
    if (!Prefs::GetFlag(OverKey)) StartRoutine(Teach());
}

Routine<> PrinterTutorialManager::Teach() {
    while (!IsPlayerAtPrinter()) co_await NextFrame();
    co_await TeachUpgrade(AddPrinterHead::Instance, AddPrinterTutorialPanel);
    co_await TeachTapping();
    co_await TeachUpgrade(SpeedPrinterHeadUpgrade::Instance, SpeedTutorialPanel);
    co_await TeachUpgrade(IncomPrinterHeadUpgrade::Instance, IncomeTutorialPanel);
    co_await TeachUpgrade(MergePrinterHeadUpgrade::Instance, MergePrinterTutorialPanel);
    Prefs::SetFlag(OverKey, true);
}

Routine<> PrinterTutorialManager::TeachUpgrade(Ref<PrinterHeadUpgrade> upgrade, Ref<Object> hint) {
    // A level above zero ends the lesson at once, without the hint being shown.
    while (upgrade->Level == 0) {
        // The hint follows what can be pressed, so it may come and go until the first level is
        // bought.
        hint->SetActive(upgrade->CanBePressed());
        co_await NextFrame();
    }
    hint->Hide();
}

Routine<> PrinterTutorialManager::TeachTapping() {
    ClickToSpeedUpTutorialPanel->Show();
    while (!IsPlayerTapping()) co_await NextFrame();
    ClickToSpeedUpTutorialPanel->Hide();
}

}  // namespace tolltown

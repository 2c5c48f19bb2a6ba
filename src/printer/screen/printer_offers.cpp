/*
 * Counts time towards the offers and runs the drifting bonus. While nothing is paused, a frame
 * goes to one of two counters: the city one adds to the offline timer, the printer one to the
 * offer and pill timers. They meet in the pill timer, which a long city stay fills, so that the
 * next counted frame on the printer screen releases the pill. The pill settles its amount at
 * release and pays that same amount on collection, even if the price has moved since.
 */
#include "printer/screen/printer_offers.h"

#include "economy/wallet/money_text.h"
#include "engine/scene/time.h"
#include "printer/economy/head_upgrades.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"
#include "shell/state/game_state_manager.h"

namespace tolltown {

void PrinterMagicPill::Start() {
    Follower->EndReached.Subscribe(this, &PrinterMagicPill::HideMagicPill);
}

void PrinterMagicPill::Update() {
    if (Follower->Owner().IsActive()) ClockFiller->FillAmount = 1 - static_cast<float>(Follower->Percent());
}

void PrinterMagicPill::ReleaseMagicPill() {
    constexpr int WorthInHeads = 4;
    constexpr Decimal LeastAmount = 150;
    // The price of a head sets the bonus, with a floor: a price of 30 gives 120 and is raised to
    // 150, a price of 100 gives 400.
    _moneyAmount = std::max(AddPrinterHead::Instance->Price * WorthInHeads, LeastAmount);
    MoneyText->Set(Dollars(_moneyAmount));
    Follower->SetPercent(0);
    Follower->Owner().Show();
}

void PrinterMagicPill::CollectMoney() {
    PrinterMoneyManager& wallet = *PrinterMoneyManager::Instance;
    const Vec2 pixel = wallet.PrinterCamera->WorldToScreen(Follower->Owner().Position());
    wallet.AddMoneyWithAnimation(_moneyAmount, {pixel, 0});
    HideMagicPill();
}

bool PrinterRewardedManager::AnyPanelActive() const {
    return AutoClickOfferPanel->IsActive() || DoubleIncomeOfferPanel->IsActive() || MagicPillPanel->IsActive() ||
           std::ranges::any_of(ShopPanels, &Object::IsActive);
}

void PrinterRewardedManager::Start() {
    PrinterManager::Instance->PrinterFinished.Subscribe(this, &PrinterRewardedManager::ClosePanels);
}

void PrinterRewardedManager::CarCollected() {
    _offerTimer = _magicPillTimer = 0;
    PrinterMagicPill::Instance->HideMagicPill();
    ClosePanels();
}

void PrinterRewardedManager::ClosePanels() {
    SetActive({AutoClickOfferPanel, DoubleIncomeOfferPanel, MagicPillPanel}, false);
}

void PrinterRewardedManager::Update() {
    const MainPrinterManager& mode = *MainPrinterManager::Instance;
    if (IsGamePaused() || !mode.AB_CarPrinterActive) return;
    if (!mode.PrinterActive) {
        CountInCity();
    } else if (!AnyPanelActive() && !PrintJob::IsCompleted()) {
        CountOnPrinterScreen();
    }
}

void PrinterRewardedManager::CountInCity() {
    if (!_hasPrinterActivatedOnce) return;
    _magicPillOfflineTimer += Time::Delta();
    // The timer is filled rather than the pill released, because the release belongs to the
    // printer screen. With the defaults, 120 seconds here set it to 70.
    if (_magicPillOfflineTimer >= MagicPillOfflineOfferTime) _magicPillTimer = MagicPillOfferTime;
}

void PrinterRewardedManager::CountOnPrinterScreen() {
    _hasPrinterActivatedOnce = true;
    _magicPillOfflineTimer = 0;
    _offerTimer += Time::Delta();
    if (_offerTimer >= OfferTime) {
        _offerTimer = 0;
        (_autoClickShowed ? DoubleIncomeOfferPanel : AutoClickOfferPanel)->Show();
        _autoClickShowed = !_autoClickShowed;
    }
    _magicPillTimer += Time::Delta();
    if (_magicPillTimer >= MagicPillOfferTime) {
        _magicPillTimer = 0;
        PrinterMagicPill::Instance->ReleaseMagicPill();
    }
}

}  // namespace tolltown

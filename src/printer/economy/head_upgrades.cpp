/*
 * Sells upgrades for the printing heads through one shared purchase path. A purchase checks the
 * wallet, applies the effect through PrinterManager, raises the job's counter and the saved level,
 * and takes the money last. Subclasses supply a Kind and, where needed, their own effect or limit
 * check. Wallet, head and reset events each rerun part of the refresh, which ends in CheckPrice,
 * where the limit flag and the current price decide the state of the buttons.
 */
#include "printer/economy/head_upgrades.h"

#include "economy/saved_keys.h"
#include "economy/upgrades/tiers.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"
#include "printer/printer_event_manager.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {

void PrinterHeadUpgrade::Start() {
    PrinterManager& machine = *PrinterManager::Instance;
    machine.HeadsChanged.Subscribe(this, &PrinterHeadUpgrade::CheckMaxLevel);
    machine.ResetPrinterEvent.Subscribe(this, &PrinterHeadUpgrade::ResetUpgrade);
    PrinterMoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &PrinterHeadUpgrade::CheckPrice);
    LoadUpgrade();
    Refresh();
}

int PrinterHeadUpgrade::GetLevel() const {
    return Prefs::GetInt(GetKind().LevelKey);
}

void PrinterHeadUpgrade::LoadUpgrade() {
    constexpr int BeyondAnyJob = 9999;
    // A stored -3 loads as 0 and 12000 as 9999. The stored value itself stays as it is until the
    // next save.
    Level = std::clamp(GetLevel(), 0, BeyondAnyJob);
}

void PrinterHeadUpgrade::SaveUpgrade() {
    Prefs::SetInt(GetKind().LevelKey, Level);
}

// Gives a reference into the live progress record, so raising it changes the record directly;
// SaveData() of PrinterManager then stores it.
int& PrinterHeadUpgrade::Counter() const {
    return PrinterManager::Instance->Progress.upgradeData.*GetKind().Counter;
}

void PrinterHeadUpgrade::BuyUpgrade() {
    PrinterMoneyManager& wallet = *PrinterMoneyManager::Instance;
    // Copied first, because TryUpgrade() reaches SetPrice(), which overwrites Price with that of
    // the next level.
    const Decimal price = Price;
    if (wallet.HasEnoughMoney(price) && TryUpgrade()) wallet.RemoveMoney(price);
}

bool PrinterHeadUpgrade::TryUpgrade() {
    // A refused effect leaves counter, level and wallet as they were.
    if (!Apply()) return false;
    Counter() = SaturatingAdd(Counter(), 1);
    ++Level;
    SaveUpgrade();
    PrinterManager::Instance->SaveData();
    Refresh();
    GetKind().Report();
    return true;
}

void PrinterHeadUpgrade::ResetUpgrade() {
    Level = 0;
    SaveUpgrade();
    // Has to be cleared by hand, since the base CheckMaxLevel() keeps the flag once it is set.
    SetMaxLevelReached(false);
    Refresh();
}

void PrinterHeadUpgrade::Refresh() {
    UpdateLevelText();
    // Comes before CheckMaxLevel(), which ends in CheckPrice() and compares the wallet with this
    // new price.
    SetPrice();
    CheckMaxLevel();
}

void PrinterHeadUpgrade::UpdateLevelText() {
    LevelText->Set(fmt::format("等级 {}", Level + 1));
}

void PrinterHeadUpgrade::SetPrice() {
    const Kind kind = GetKind();
    if (Level < kind.FreeLevels) {
        Price = 0;
        return PriceText->Set("FREE");
    }
    BasePrice = Tuning::Whole(fmt::format("{}BasePrice", kind.TuningFamily));
    // The last argument is 1 for the first paid level: level 1 with one free level gives 1 - 1 +
    // 1, and level 0 with none gives 0 - 0 + 1.
    Price = WithPriceFloor(Tiers::OfPrices(kind.TuningFamily).Grow(BasePrice, 1, Level - kind.FreeLevels + 1));
    PriceText->Set("$" + PrinterMoneyManager::ParseMoney(Price));
}

void PrinterHeadUpgrade::CheckPrice() {
    const bool affordable = PrinterMoneyManager::Instance->HasEnoughMoney(Price);
    BuyButton->Interactable = !_maxLevelReached && affordable;
    SetActive(RewardedButton, !_maxLevelReached && !affordable && IsTutorialCompleted());
}

void PrinterHeadUpgrade::CheckMaxLevel() {
    // The counter starts at 1, so a maximum of 40 is met after 39 purchases.
    SetMaxLevelReached(_maxLevelReached ||
                       (Counter() >= MaxUpgradeCount && !PrinterManager::Instance->CanAddMorePrinters()));
}

void PrinterHeadUpgrade::SetMaxLevelReached(bool reached) {
    _maxLevelReached = reached;
    MaxLevel->SetActive(reached);
    SetActive({LevelText->Owner(), PriceText->Owner()}, !reached);
    CheckPrice();
}

PrinterHeadUpgrade::Kind AddPrinterHead::GetKind() const {
    return {"AddPrinterLevel", "PrinterAdd", &UpgradeCountData::addPrinter, PrinterEventManager::PrinterCarAddPrinter,
            1};
}

bool AddPrinterHead::Apply() {
    return PrinterManager::Instance->OnAddPrinter();
}

void AddPrinterHead::CheckMaxLevel() {
    // Worked out afresh each time, unlike in the base, so the limit is lifted again when a slot
    // becomes free.
    SetMaxLevelReached(!PrinterManager::Instance->CanAddMorePrinters());
}

PrinterHeadUpgrade::Kind MergePrinterHeadUpgrade::GetKind() const {
    return {"MergePrinterLevel", "PrinterMerge", &UpgradeCountData::mergeUpgrade,
            PrinterEventManager::PrinterCarMergePrinter};
}

bool MergePrinterHeadUpgrade::Apply() {
    return PrinterManager::Instance->MergePrinters();
}

void MergePrinterHeadUpgrade::CheckMaxLevel() {
    Panel->SetActive(PrinterManager::Instance->CheckIsMergeAvailable().has_value());
    PrinterHeadUpgrade::CheckMaxLevel();
}

PrinterHeadUpgrade::Kind SpeedPrinterHeadUpgrade::GetKind() const {
    return {"SpeedPrinterLevel", "PrinterSpeed", &UpgradeCountData::speedUpgrade,
            PrinterEventManager::PrinterCarPrinterSpeed};
}

void SpeedPrinterHeadUpgrade::Start() {
    // Loads Level, which the next line needs.
    PrinterHeadUpgrade::Start();
    PrinterManager::Instance->OnSpeedUpgrade(Level - 1);
}

bool SpeedPrinterHeadUpgrade::Apply() {
    PrinterManager::Instance->OnSpeedUpgrade();
    return true;
}

PrinterHeadUpgrade::Kind IncomPrinterHeadUpgrade::GetKind() const {
    return {"IncomePrinterLevel", "PrinterIncome", &UpgradeCountData::incomeUpgrade,
            PrinterEventManager::PrinterCarPrinterIncome};
}

void PrinterBalanceTester::Update() {
    // The order of Panels is the priority: a later panel gets its turn when none before it can be
    // pressed.
    const auto panel = std::ranges::find_if(Panels, &PrinterHeadUpgrade::CanBePressed);
    if (panel != Panels.end()) (*panel)->BuyUpgrade();
}

}  // namespace tolltown

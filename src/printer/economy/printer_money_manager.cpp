/*
 * Keeps the printer's balance and the coins still on their way to it. Changes to the balance pass
 * through SetAmount, which saves, redraws and then tells the listeners. Flying coins are already
 * part of the saved sum but not of the spendable one, until the first coin lands or the app pauses
 * or quits.
 */
#include "printer/economy/printer_money_manager.h"

#include "economy/wallet/coin_flight.h"
#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/pool_manager.h"

namespace tolltown {

std::string PrinterMoneyManager::ParseMoney(const Decimal& amount, bool showDecimal, bool showDecimalOnAll) {
    constexpr int FirstWithSuffix = 1000;
    // showDecimal matters below 1000 and showDecimalOnAll from there on.
    if (amount < FirstWithSuffix) return amount.ToFixed(showDecimal ? 1 : 0);
    return ReplaceAll(ShortMoney(amount.Truncate(), false, showDecimalOnAll), ".", ",");
}

void PrinterMoneyManager::Start() {
    _moneyAmount = LoadAmount(SaveKey);
    MoneyText->Set(ParseMoney(_moneyAmount));
}

void PrinterMoneyManager::SetAmount(const Decimal& amount) {
    _moneyAmount = amount;
    // With 100 in the wallet and 50 in flight, 150 is saved while 100 is shown.
    Prefs::SetString(SaveKey, (amount + _flying).ToString());
    MoneyText->Set(ParseMoney(amount));
    MoneyChangedEvent.Fire();
}

void PrinterMoneyManager::AddMoney(const Decimal& amount) {
    PulseWallet(MoneyPanel);
    SetAmount(_moneyAmount + amount);
}

void PrinterMoneyManager::ResetMoneyButton() {
    // Clearing the flying part too makes coins that land later add nothing.
    _moneyAmount = _flying = 0;
    // Adds nothing, but saves, redraws and fires the event for the new zero.
    AddMoney(0);
}

void PrinterMoneyManager::AddMoneyWithAnimationOnPrinterCompletedThread(Decimal amount, Vec3 worldPosition) {
    if (SubIAPManager::Instance->IncomeBoostActive()) amount *= 2;
    AddMoney(amount);
    // The money is added even when the holder is hidden; the label alone is left out.
    if (MoneySpawnedHolder->IsActiveInScene()) ShowFloatingText(amount, worldPosition);
}

void PrinterMoneyManager::ShowFloatingText(const Decimal& amount, Vec3 worldPosition) {
    constexpr float Seconds = 1;
    constexpr float Rise = 20;
    const Vec3 pixel(Vec2(PrinterCamera->WorldToScreen(worldPosition)), 0);
    Ref<Object> label = PoolManager::Instance->GetObjectFromPool(FloatingTextPool);
    label->SetParent(*MoneySpawnedHolder, false);
    // Set anew at each use, because a pooled label may still have the place and scale of its last
    // flight.
    label->SetPosition(pixel).SetLocalScale(0.5f);
    label->GetInChildren<Text>()->Set(ParseMoney(amount));
    Tweens::Scale(label, 1.25f, Seconds);
    Tweens::Move(label, pixel + AxisY * Rise, Seconds).Then([label] {
        PoolManager::Instance->SendObjectToPool(*label, FloatingTextPool);
    });
}

void PrinterMoneyManager::AddMoneyWithAnimation(const Decimal& amount, Vec3 pixel) {
    _flying += amount;
    Prefs::SetString(SaveKey, (_moneyAmount + _flying).ToString());  // It outlasts a crash in mid-flight.
    FlyCoins(pixel, *MoneySpawnedHolder, MoneyIcon, [this] { SettleFlyingMoney(); });
}

void PrinterMoneyManager::SettleFlyingMoney() {
    // The flying part is zeroed before AddMoney() runs, or SetAmount() would save it twice. Later
    // coins find zero and do nothing.
    if (_flying > 0) AddMoney(std::exchange(_flying, 0));
}

}  // namespace tolltown

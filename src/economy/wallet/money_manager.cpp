/*
 * Keeps one wallet at a time in memory and under one saved key. Loading, gains and spending all
 * end in SetAmount, which saves, refreshes the labels and then fires the event. Animated gains
 * wait in _flying until their first coin lands. SettleFlyingMoney has to run before OnCityChanged,
 * because Save adds everything in flight to whichever wallet _key names.
 */
#include "economy/wallet/money_manager.h"

#include "economy/city/upgrade_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/wallet/coin_flight.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

constexpr auto WalletKey = "MoneyString";
constexpr auto OldWalletKey = "Money";  // A float in the oldest saves, later the text of a double.
constexpr auto OldWalletReadKey = "MoneyConverted2";

constexpr int StartingMoney = 10;

/// The wallet that a state had before there was a big map, when it was kept under its bare index.
Decimal LoadOldStateWallet(int stateIndex) {
    // State 0 has no number in its keys: it reads "MoneyString", while state 2 reads
    // "2MoneyString".
    std::string prefix = stateIndex > 0 ? std::to_string(stateIndex) : "";
    bool floatWasRead = Prefs::GetFlag(OldWalletReadKey);
    Prefs::SetFlag(OldWalletReadKey, true);
    if (Prefs::Has(prefix + WalletKey)) return LoadAmount(prefix + WalletKey);
    if (!floatWasRead) return Decimal(Prefs::GetFloat(prefix + OldWalletKey));
    return Decimal(LoadAmount(prefix + OldWalletKey).ToDouble());
}

}  // namespace

void MoneyManager::OnCityChanged() {
    const UpgradeManager& cities = *UpgradeManager::Instance;
    _key = cities.ModePrefix() + WalletKey;

    Decimal amount;
    // The older places are read only while the new key is missing. SetAmount below writes that
    // key, so the next load finds it.
    if (Prefs::Has(_key)) {
        amount = LoadAmount(_key);
    } else if (IsBigMapMode()) {
        amount = LoadOldStateWallet(cities.SelectedBigMapCityIndex);
    } else {
        amount = Decimal(Prefs::GetFloat(cities.CityName + OldWalletKey));
    }
    SetAmount(amount < 1 ? StartingMoney : amount);
}

void MoneyManager::AddMoney(const Decimal& amount) {
    if (MoneyText) PulseWallet(*MoneyText->Owner().Parent());
    MissionManager::Instance->OnMoneyGained(amount);
    SetAmount(_moneyAmount + amount);
}

void MoneyManager::RemoveMoney(const Decimal& amount) {
    SetAmount(_moneyAmount - amount);
}

void MoneyManager::AddMoneyWithGainAmount() {
    constexpr int SecondsOfIncome = 100;
    AddMoney(GainPerSecManager::Instance->GainPerSec * SecondsOfIncome);
}

void MoneyManager::ResetMoneyButton() {
    SetAmount(0);
}

void MoneyManager::SetAmount(const Decimal& amount) {
    _moneyAmount = amount;
    Save();
    for (Text* label : {MoneyText, MoneyTextInChallengeMenu}) {
        if (label) label->Set(Dollars(amount));
    }
    MoneyChangedEvent.Fire();
}

// What is still flying is saved as if it had arrived, so that it outlasts a crash.
void MoneyManager::Save() const {
    Decimal total = _moneyAmount;
    for (const FlyingMoney& money : _flying) total += money.Amount;
    // Until OnCityChanged has run there is no key, and nothing is saved.
    if (!_key.empty()) Prefs::SetString(_key, total.ToString());
}

void MoneyManager::AddMoneyWithAnimation(const Decimal& amount, Vec3 uiPos) {
    FlyingMoney& money = _flying.emplace_back();
    money.Amount = amount;
    Save();
    // Each of the ten coins calls this, but the first one's Deliver removes the entry, which
    // empties the Ref for the others.
    FlyCoins(uiPos, *CoinLayer, MoneyIcon, [this, carried = Ref(money)] {
        if (carried) Deliver(*carried);
    });
}

void MoneyManager::Deliver(const FlyingMoney& money) {
    // The amount is copied because the removal destroys `money`. Removing before paying keeps Save
    // from counting it twice: 100 with 30 in flight would be saved as 160.
    Decimal amount = money.Amount;
    _flying.remove_if([&](const FlyingMoney& other) { return &other == &money; });
    AddMoney(amount);
}

// Coins still in the air find their Ref empty later and pay nothing.
void MoneyManager::SettleFlyingMoney() {
    while (!_flying.empty()) Deliver(_flying.front());
}

}  // namespace tolltown

/*
 * Passes each change of the shared total through SetAmount, which stores it, writes it to the
 * prefs as text, redraws it and only then fires the event, so listeners read the new total.
 */
#include "economy/states/state_money_manager.h"

#include "economy/wallet/coin_flight.h"
#include "economy/wallet/money_text.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto TotalKey = "StateMoney";

}  // namespace

void StateMoneyManager::AddMoney(const Decimal& amount) {
    PulseWallet(*MoneyText->Owner().Parent());
    SetAmount(MoneyAmount + amount);
}

void StateMoneyManager::SetAmount(const Decimal& amount) {
    MoneyAmount = amount;
    Prefs::SetString(TotalKey, amount.ToString());
    MoneyText->Set(Dollars(amount));
    StateMoneyChangedEvent.Fire();
}

}  // namespace tolltown

#pragma once

#include <list>
#include <string>

#include "economy/wallet/money_text.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// The wallet of the played state, or of the played city in single-city mode. Every change is saved at once.
class MoneyManager : public Manager<MoneyManager> {
public:
    static constexpr auto CoinPool = "MapMoney";

    Ref<Text> MoneyText;                 ///< Its parent pulses on a gain.
    Ref<Text> MoneyTextInChallengeMenu;  ///< Optional copy.
    Ref<Object> MoneyIcon;               ///< Where coins fly to.
    Ref<Object> CoinLayer;               ///< The parent of flying coins, above the pop-ups.
    Event<> MoneyChangedEvent;

    const Decimal& GetMoneyAmount() const { return _moneyAmount; }
    bool HasEnoughMoney(const Decimal& amount) const { return _moneyAmount >= amount; }

    /// False for an amount that is no number, or beyond what a wallet can hold.
    template <std::floating_point Float>
    bool HasEnoughMoney(Float amount) const {
        return !std::isnan(amount) && !Decimal(amount).IsSaturated() && HasEnoughMoney(Decimal(amount));
    }

    void AddMoney(const Decimal& amount);

    /// Coins fly from the pixel `uiPos` to the wallet, and the amount arrives with them after about 2 s.
    void AddMoneyWithAnimation(const Decimal& amount, Vec3 uiPos);

    /// Pays at once whatever is still flying, before the wallet is left.
    void SettleFlyingMoney();

    /// Neither refuses nor clamps: ask HasEnoughMoney first.
    void RemoveMoney(const Decimal& amount);

    /// Loads the wallet of the city or state that is now played. An empty one is given a little to start with.
    void OnCityChanged();

    /// ShortMoney, for callers that carry all three flags. The second has no effect.
    template <class Amount>
    static std::string ParseMoney(const Amount& amount, bool showDecimal, bool /*showDecimalAfter100K*/,
                                  bool showDecimalOnAll) {
        return ShortMoney(amount, showDecimal, showDecimalOnAll);
    }

    /// For the tuning panel.
    void AddMoneyButton(float amount) { AddMoney(Decimal(amount)); }
    void AddMoneyWithGainAmount();
    void ResetMoneyButton();

    void OnAppPause(bool /*paused*/) override { SettleFlyingMoney(); }
    void OnAppQuit() override { SettleFlyingMoney(); }

private:
    struct FlyingMoney : Referable {
        Decimal Amount;
    };

    void Save() const;
    void SetAmount(const Decimal& amount);
    void Deliver(const FlyingMoney& money);

    Decimal _moneyAmount;
    std::string _key;  // Of the loaded wallet, which a city change in progress must not mix up with the next one.
    std::list<FlyingMoney> _flying;
};

}  // namespace tolltown

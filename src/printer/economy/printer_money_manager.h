#pragma once

#include "engine/core/decimal.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// The printer's own wallet. The heads fill it, their upgrades are paid from it, and it is emptied with each collected
/// car. Every change is saved at once.
class PrinterMoneyManager : public Manager<PrinterMoneyManager> {
public:
    static constexpr auto SaveKey = "PrinterMoney";
    static constexpr auto FloatingTextPool = "PrinterMoneyOnWorld";

    Ref<Text> MoneyText;
    Ref<Object> MoneyIcon;           ///< Where coins fly to.
    Ref<Object> MoneyPanel;          ///< Pulses on a gain.
    Ref<Object> MoneySpawnedHolder;  ///< The parent of floating texts and coins.
    Ref<Camera> PrinterCamera;
    Event<> MoneyChangedEvent;

    const Decimal& MoneyAmount() const { return _moneyAmount; }
    bool HasEnoughMoney(const Decimal& price) const { return _moneyAmount >= price; }

    void AddMoney(const Decimal& amount);
    void RemoveMoney(const Decimal& amount) { SetAmount(_moneyAmount - amount); }  ///< Ask HasEnoughMoney first.
    void ResetMoneyButton();

    /// The reward of a pass, which the income boost doubles.
    void AddMoneyWithAnimationOnPrinterCompletedThread(Decimal amount, Vec3 worldPosition);

    /// Coins fly from `pixel` to the wallet, and the amount arrives with the first.
    void AddMoneyWithAnimation(const Decimal& amount, Vec3 pixel);

    /// The city's short form with a comma for its point: 12345 gives "12,3K".
    static std::string ParseMoney(const Decimal& amount, bool showDecimal = false, bool showDecimalOnAll = true);

    void Start() override;
    void OnAppPause(bool /*paused*/) override { SettleFlyingMoney(); }
    void OnAppQuit() override { SettleFlyingMoney(); }

private:
    void SetAmount(const Decimal& amount);
    void SettleFlyingMoney();
    void ShowFloatingText(const Decimal& amount, Vec3 worldPosition);

    Decimal _moneyAmount;
    Decimal _flying;
};

}  // namespace tolltown

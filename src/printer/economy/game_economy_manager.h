// What a pass earns, and the cash and cost tables that the progress record still has room for.
#pragma once

#include "engine/scene/object.h"
#include "printer/line/printer_type.h"

namespace tolltown {

class GameEconomyManager : public Manager<GameEconomyManager> {
public:
    PerSize<float> PrinterReward{{2, 8, 30, 100}};  ///< Per unit of length.
    float RewardML = 0.2f;                          ///< The share that each income upgrade adds.

    float GetLinePrintReward(PrinterType size) const;

    /// Each advances a cost in the progress record by one step. The upgrade panels go by the tuning instead.
    static double GetAddPrinterCost();
    static double GetMergeUpgradeCost();
    static double GetSpeedUpgradeCost();
    static double GetIncomeUpgradeCost();
};

/// The cash counter in the progress record, which never goes below zero. The heads pay PrinterMoneyManager instead.
class VirtualCurrencyManager : public Component {
public:
    Event<> OnCurrencyChange;

    double TotalCurrency() const;
    void AddCurrency(double amount);
    void RemoveCurrency(double amount) { AddCurrency(-amount); }
};

}  // namespace tolltown

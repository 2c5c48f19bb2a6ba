#pragma once

#include "economy/upgrades/hud_upgrade.h"

namespace tolltown {

/// The income upgrade. Its level sets what a car pays at a toll, and has no cap.
class IncomeUpgrade : public Manager<IncomeUpgrade, TieredUpgrade> {
public:
    /// Its level key, prices and reports.
    static const Traits Description;

    IncomeUpgrade();

    /// `amount`, grown by the income steps from `level` to the present level. Never negative.
    Decimal GetIncomeMultiplierByLevel(const Decimal& amount, int level) const;

protected:
    void Reload() override;
    void RaiseLevel() override;
    int FreeTickets() const override;
    void SpendFreeTicket() override;

private:
    void ReadGrowth();
    void SetIncomeAmount();
    Decimal Grow(Decimal amount, int firstStep, int endStep) const;

    Tiers _growth;
    int _baseIncome = 1;
    int _increaseAmountPlus = 0;
};

}  // namespace tolltown

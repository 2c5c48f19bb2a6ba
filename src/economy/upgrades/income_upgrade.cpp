/*
 * Turns the income level into the amount a car pays. Reload reads the growth settings and the
 * saved level, and RaiseLevel raises that level; both then have SetIncomeAmount recompute
 * IncomeAmountPerCar from the base. Grow does the arithmetic for that and for amounts fixed at an
 * earlier level.
 */
#include "economy/upgrades/income_upgrade.h"

#include "economy/city/upgrade_manager.h"
#include "economy/progress/mission_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {

const TieredUpgrade::Traits IncomeUpgrade::Description = {.LevelKey = "IncomeUpgradeLevel",
                                                          .TuningFamily = "Income",
                                                          .SingleCityBasePrice = 40,
                                                          .SingleCityMultipliers = {1.3f, 1.2f, 1.1f, 1.1f},
                                                          .SingleCityTierLevels = {10, 30, 50},
                                                          .CityEvent = "income_upgraded",
                                                          .StateEvent = "Upgrade_Income",
                                                          .LoggedEvent = "收入提升升级"};

IncomeUpgrade::IncomeUpgrade() {
    Kind = Description;
}

void IncomeUpgrade::Reload() {
    ReadGrowth();
    TieredUpgrade::Reload();
    SetIncomeAmount();
}

void IncomeUpgrade::ReadGrowth() {
    constexpr float SingleCityGrowth = 1.1f;
    _baseIncome = IsBigMapMode() ? Tuning::Whole("IncomeBaseIncome") : 1;
    _increaseAmountPlus = IsBigMapMode() ? Tuning::Whole("IncomeIncreaseAmountPlus") : 0;
    // Fills all five tiers. A single city stops here, and since its multipliers are all equal,
    // first steps left over from the big map make no difference.
    _growth.Multipliers.fill(IsBigMapMode() ? Tuning::Value("IncomeIncreaseAmountMultiplier") : SingleCityGrowth);
    if (!IsBigMapMode()) return;

    static constexpr std::array LaterTiers{"Second", "Third", "Fourth", "Fifth"};
    for (std::size_t i = 0; i < LaterTiers.size(); ++i) {
        // Each name serves twice: IncomeIncreaseAmountSecondMultiplier fills Multipliers[1], and
        // the same name with Level added fills FirstSteps[0]. The first tier needs no first step.
        std::string name = fmt::format("IncomeIncreaseAmount{}Multiplier", LaterTiers[i]);
        _growth.Multipliers[i + 1] = Tuning::Value(name);
        _growth.FirstSteps[i] = Tuning::Whole(name + "Level");
    }
}

void IncomeUpgrade::RaiseLevel() {
    TieredUpgrade::RaiseLevel();
    SetIncomeAmount();
    MissionManager::Instance->OnIncomeUpgraded();
}

void IncomeUpgrade::SetIncomeAmount() {
    // Level 1 pays the bare base. In a single city, level 3 takes two steps: 1, 1.1, 1.21.
    UpgradeManager::Instance->IncomeAmountPerCar = Grow(_baseIncome, 0, Level - 1);
}

Decimal IncomeUpgrade::GetIncomeMultiplierByLevel(const Decimal& amount, int level) const {
    // A level at or above the present one takes no steps and returns the plain absolute amount.
    return Grow(amount.Abs(), level, Level);
}

Decimal IncomeUpgrade::Grow(Decimal amount, int firstStep, int endStep) const {
    const Decimal leastRaise(0.1);
    for (int step = firstStep; step < endStep && !amount.IsSaturated(); ++step) {
        // Each step adds at least 0.1, so small amounts still move: 0.5 * 1.1 is 0.55, but 0.6 is
        // taken. Without this, a multiplier of 1 and no added amount would leave income standing
        // still. The loop ends once the amount is saturated, which also spares very high levels
        // the remaining steps.
        amount = std::max(amount * _growth.MultiplierAt(step + 1) + _increaseAmountPlus, amount + leastRaise);
    }
    return amount;
}

int IncomeUpgrade::FreeTickets() const {
    return SubIAPManager::Instance->GetFreeIncomeTicket();
}

void IncomeUpgrade::SpendFreeTicket() {
    SubIAPManager::Instance->RemoveFreeIncomeTicket();
}

}  // namespace tolltown

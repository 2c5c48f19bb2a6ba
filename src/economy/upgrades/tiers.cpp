/*
 * Grows an amount step by step, with a multiplier that depends on the step, and cuts prices to
 * whole numbers.
 */
#include "economy/upgrades/tiers.h"

#include "shell/tuning/secret_settings.h"

namespace tolltown {

Tiers Tiers::OfPrices(std::string_view family) {
    auto value = [&](const char* name) { return Tuning::Value(fmt::format("{}{}", family, name)); };
    return {{value("FirstMultiplier"), value("SecondMultiplier"), value("ThirdMultiplier"), value("FourthMultiplier"),
             value("FifthPriceMultiplier")},
            {ToInt(value("SecondMultiplierLevel")), ToInt(value("ThirdMultiplierLevel")),
             ToInt(value("FourthMultiplierLevel")), ToInt(value("FifthMultiplierLevel"))}};
}

// The highest tier already begun wins. With FirstSteps of 10, 20, 30 and 40, step 25 passes over
// 40 and 30 and gets the third multiplier.
Decimal Tiers::MultiplierAt(int step) const {
    std::size_t tier = FirstSteps.size();
    while (tier > 0 && step < FirstSteps[tier - 1]) --tier;
    return Decimal(Multipliers[tier]);
}

// An empty range returns `amount` unchanged, and a saturated amount ends the loop early.
Decimal Tiers::Grow(Decimal amount, int first, int end) const {
    for (int step = first; step < end && !amount.IsSaturated(); ++step) amount *= MultiplierAt(step);
    return amount;
}

Decimal WithPriceFloor(const Decimal& price) {
    constexpr std::size_t MostDigits = 23;
    // A price of more than 23 digits is returned as it is.
    if (Tuning::Value("PriceFloor") != 1 || price.ToFixed(0).size() > MostDigits) return price;
    if (price > std::numeric_limits<int>::max()) return price.Floor();
    return static_cast<std::int64_t>(std::floor(price.ToFloat()));
}

}  // namespace tolltown

/*
 * Derives the packs' money from what roads cost around the player's level, with the best income
 * per second as the alternative. OfPlayedCity gathers both, and the two shop functions add up road
 * prices, round the sums, lift small ones to a minimum and switch to multiples of income where
 * roads are cheap beside it.
 */
#include "monetisation/shop/pack_money.h"

#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "engine/core/text.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

/// The two smallest packs hold at least one and two `step`s, or two and three.
void RaiseToLeast(Decimal& first, Decimal& second, int step) {
    // With a step of 10,000, a first amount of 8,000 becomes 10,000 and the second at least
    // 20,000; a first of exactly 10,000 becomes 20,000 and the second at least 30,000. Above
    // 20,000 neither changes.
    first = std::max<Decimal>(first, first < step ? step : 2 * step);
    if (first < 2 * step) second = std::max<Decimal>(second, 2 * step);
    if (first == 2 * step) second = std::max<Decimal>(second, 3 * step);
}

}  // namespace

Decimal RoadPrices(const PackYardstick& yardstick, int count) {
    Decimal sum;
    for (int road = 0; road < count; ++road) sum += yardstick.RoadPrice(road - 2);
    return sum;
}

PackYardstick PackYardstick::OfPlayedCity() {
    const int level = IsBigMapMode()
                          ? IntersectionUpgrade::Instance->GetBigMapIntersectionLevel()
                          : IntersectionUpgrade::GetDrawUpgradeLevelByCityID(UpgradeManager::Instance->CityName);
    return {[level](int distance) {
                return IntersectionUpgrade::Instance->GetPriceByLevel(SaturatingAdd(level, distance));
            },
            GainPerSecManager::Instance->GetCityGainPerSecMax()};
}

Decimal FloorMoney(const Decimal& amount) {
    constexpr int Billion = 1'000'000'000;
    // Keeps ToInt below within the range of int; the largest result, from 999,999,999, is (9 + 1)
    // * 100,000,000.
    if (amount > Billion - 1) return amount;
    for (int unit = Billion / 10; unit > 0; unit /= 10) {
        if (amount > unit - 1) return (amount.ToInt() / unit + 1) * unit;
    }
    // Zero or less gets here, as anything above 0 already matches the unit 1.
    return amount.Truncate();
}

std::array<Decimal, 4> ShopAmounts(const PackYardstick& yardstick) {
    const Decimal& income = yardstick.BestIncomePerSecond;
    // With an income of 1,000 and two roads for 900, the packs hold 20,000, 30,000, 40,000 and
    // 10,000.
    if (RoadPrices(yardstick, 2) < income) return {income * 20, income * 30, income * 40, income * 10};

    std::array amounts{FloorMoney(RoadPrices(yardstick, 3)), FloorMoney(RoadPrices(yardstick, 4)),
                       FloorMoney(RoadPrices(yardstick, 5)), RoadPrices(yardstick, 2)};
    RaiseToLeast(amounts[0], amounts[1], 10'000);
    if (amounts[1] == 20'000) amounts[2] = std::max<Decimal>(amounts[2], 40'000);
    return amounts;
}

std::array<Decimal, 2> LegacyShopAmounts(const PackYardstick& yardstick) {
    const Decimal& income = yardstick.BestIncomePerSecond;
    std::array amounts{FloorMoney(RoadPrices(yardstick, 2)), FloorMoney(RoadPrices(yardstick, 3))};
    RaiseToLeast(amounts[0], amounts[1], 5'000);
    // The comparison comes after rounding and raising, so income counts only when it exceeds a
    // first amount of at least 5,000.
    return amounts[0] < income ? std::array{income * 20, income * 30} : amounts;
}

float ParseStringToFloat(std::string_view text) {
    return ParseFloat(text).value_or(0);
}

}  // namespace tolltown

/*
 * Picks the balance table for the current mode and variant, and reads one building's price, income
 * and road level out of such a table.
 */
#include "economy/buildings/building_values.h"

#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "shell/switches/switches.h"
#include "shell/tuning/table_inputs.h"

namespace tolltown {

std::string BuildingTables::InForce() const {
    if (!IsBigMapMode()) return SingleCity;
    const int variant = ABBigMap::Instance->VariantIndex;
    // Variant 1 is entry 0, so with two entries variant 2 is the last known one.
    const bool known = variant >= 1 && variant <= std::ssize(BigMapVariants);
    return known ? BigMapVariants[variant - 1] : SettingsBigMapShopDatas::Table();
}

std::optional<BuildingValues> FindBuildingValues(std::string_view table, const std::vector<std::string>& names) {
    std::optional<BuildingValues> found;
    for (const std::string& row : Split(table, '/')) {
        const std::vector<std::string> fields = Split(row, ',');
        if (fields.size() < 4 || std::ranges::find(names, fields[0]) == names.end()) continue;
        const std::optional<Decimal> price = ParseAmount(fields[1]);
        const std::optional<Decimal> income = ParseAmount(fields[2]);
        const std::optional<int> level = ParseInt(fields[3]);
        // A later match overwrites an earlier one, but only if all three numbers parse:
        // "A,500,20,3/A,900,x,4" yields 500, 20 and 3.
        if (price && income && level) found = {price->ToDouble(), income->ToDouble(), *level};
    }
    return found;
}

}  // namespace tolltown

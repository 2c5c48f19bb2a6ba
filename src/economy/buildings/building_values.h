#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolltown {

struct BuildingValues {
    double FirstPrice = 10000;
    double FirstLevelIncome = 200;  ///< Of one payment.
    int RequiredRoadLevel = 5;
};

/// The balance tables of the buildings. Each is rows of "name,price,income,road level", joined by "/".
struct BuildingTables {
    std::string SingleCity;
    std::vector<std::string> BigMapVariants;  ///< From variant 1 on. Any other uses the tester's table.

    std::string InForce() const;
};

/// The last row that has one of those names. A row that is short or unreadable is passed over.
std::optional<BuildingValues> FindBuildingValues(std::string_view table, const std::vector<std::string>& names);

}  // namespace tolltown

/*
 * Sorts saved keys into families and judges each value by its family's rule. FamilyOf finds the
 * row of Families for a key; Reads asks that row whether the value holds, and MendLoadedSave hands
 * Reads and the rows' repairs to Prefs::Mend. A key with no row is not judged, so a new kind of
 * saved value is checked only once a row here covers it.
 */
#include "economy/saved_values.h"

#include <array>
#include <functional>

#include <fmt/ranges.h>

#include "economy/city/owned_vehicles.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/wallet/money_text.h"
#include "engine/core/text.h"

namespace tolltown::SavedValues {
namespace {

/// An amount of money as the wallets write it: a number that is not below zero.
bool IsAmount(std::string_view /*key*/, const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return false;
    const std::optional<Decimal> amount = ParseAmount(*text);
    return amount && *amount >= 0;
}

/// Counts of vehicles by level, as "4/0/1".
bool IsCountList(std::string_view /*key*/, const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && std::ranges::all_of(Split(*text, '/'), [](const std::string& piece) {
               const std::optional<int> count = ParseInt(piece);
               return count && *count >= 0;
           });
}

/// The counts that read, with 0 for each that does not, as the lists have always been read.
std::optional<Prefs::Value> ReadableCounts(std::string_view /*key*/, const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return std::nullopt;
    std::vector<int> counts;
    // A bad or negative piece turns into 0 but keeps its place, because the place is the level:
    // "4/x/1" becomes "4/0/1".
    for (const std::string& piece : Split(*text, '/')) counts.push_back(std::max(ParseInt(piece).value_or(0), 0));
    return fmt::to_string(fmt::join(counts, "/"));
}

/// A level of a tiered upgrade, which starts at 1 and ends where its prices do.
bool IsLevelOf(const TieredUpgrade::Traits& kind, std::string_view key, const Prefs::Value& value) {
    const auto* level = std::get_if<int>(&value);
    // The mode is read from the key itself, as HighestLevel needs it to find the upper bound.
    const bool bigMap = key.find("BigMap") != std::string_view::npos;
    return level && *level >= 1 && *level <= TieredUpgrade::HighestLevel(kind, bigMap);
}

// Kind is a template argument so that each upgrade gets a plain function of its own, which fits
// the pointers in Family; a capturing lambda would not.
template <const TieredUpgrade::Traits& Kind>
bool IsLevel(std::string_view key, const Prefs::Value& value) {
    return IsLevelOf(Kind, key, value);
}

bool IsAmountKey(std::string_view key) {
    constexpr std::array Suffixes{"MoneyString", "MoneyAmount", "CityGainPerSecMaxString", "PrinterMoney"};
    return std::ranges::any_of(Suffixes, [&](const char* suffix) { return key.ends_with(suffix); });
}

template <const TieredUpgrade::Traits& Kind>
bool IsLevelKey(std::string_view key) {
    return key.ends_with(Kind.LevelKey);
}

struct Family {
    bool (*Covers)(std::string_view key);
    bool (*Reads)(std::string_view key, const Prefs::Value& value);
    // May be null: the family then offers no repair, and MendLoadedSave answers nullopt for its
    // values.
    std::optional<Prefs::Value> (*Salvage)(std::string_view key, const Prefs::Value& value) = nullptr;
};

const std::array Families{
    Family{IsAmountKey, IsAmount},
    Family{OwnedVehicles::IsListKey, IsCountList, ReadableCounts},
    Family{IsLevelKey<IncomeUpgrade::Description>, IsLevel<IncomeUpgrade::Description>},
    Family{IsLevelKey<CarSpawnUpgrade::Description>, IsLevel<CarSpawnUpgrade::Description>},
    Family{IsLevelKey<CarMergeUpgrade::Description>, IsLevel<CarMergeUpgrade::Description>},
};

// The first row that covers the key wins, so order counts if two rows could match. The pointer
// leads into the constant table and stays valid.
const Family* FamilyOf(std::string_view key) {
    const auto family = std::ranges::find_if(Families, [&](const Family& each) { return each.Covers(key); });
    return family == Families.end() ? nullptr : &*family;
}

}  // namespace

bool Reads(std::string_view key, const Prefs::Value& value) {
    const Family* family = FamilyOf(key);
    return !family || family->Reads(key, value);
}

void MendLoadedSave() {
    Prefs::Mend(Reads, [](std::string_view key, const Prefs::Value& value) -> std::optional<Prefs::Value> {
        const Family* family = FamilyOf(key);
        return family && family->Salvage ? family->Salvage(key, value) : std::nullopt;
    });
}

}  // namespace tolltown::SavedValues

/*
 * Carries balance tables between text fields and storage. The building table is stored just as
 * typed, with a built-in text to stand in when none is stored. A city's vehicle limits go through
 * StoreCarLimits, which takes a whole table or nothing.
 */
#include "shell/tuning/table_inputs.h"

#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto BuiltInBuildingTable =
    "Stadium,40000,200,15/Hotel,2500,25,8/Apartment,500,30,5/School,1000000,5000,22/Cafe,10000,50,12/"
    "Hospital,1000000,500,17/Factory,40000000,200000,30/GasStation,1000000,5000,22/Bar,5000000,25000,26/"
    "SportCenter,125000000000,725000000,47/Spa,15000000000,75000000,43/Residence,1500000000,7500000,38";

// "1,5" passes. "1" and "1,5,2" fail on the count of numbers, and "-1,5" fails on the sign.
bool IsLevelAndCount(const std::string& pair) {
    std::vector<std::string> numbers = Split(pair, ',');
    return numbers.size() == 2 && ParseInt(numbers[0]) >= 0 && ParseInt(numbers[1]) >= 0;
}

}  // namespace

bool StoreCarLimits(CityData& city, const std::string& table) {
    // Every pair is checked before the city is touched, so one bad pair leaves all its old limits
    // in place.
    if (!std::ranges::all_of(Split(table, '/'), IsLevelAndCount)) return false;
    city.SetMaxCarCountPrefs(table);
    return true;
}

std::string SettingsBigMapShopDatas::Table() {
    std::string stored = Prefs::GetString(TableKey);  // A reload leaves an empty text where there was none.
    return stored.empty() ? BuiltInBuildingTable : stored;
}

void SettingsBigMapShopDatas::OnEnable() {
    InputField->Set(Table());
}

void SettingsBigMapShopDatas::InputSettingOver() {
    Log::Info("{}", InputField->Get());
    Prefs::SetString(TableKey, InputField->Get());
}

void SettingsCityMaxCar::OnEnable() {
    InputField->Set(City->GetMaxCarCountPrefs());
}

void SettingsCityMaxCar::InputSettingOver() {
    if (StoreCarLimits(*City, InputField->Get())) return;
    // Puts the old table back before the event fires, so its listeners find the field already
    // restored.
    InputField->Set(City->GetMaxCarCountPrefs());
    Refused.Fire();
}

}  // namespace tolltown

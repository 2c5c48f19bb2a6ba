/*
 * Holds an income rate that has two sources: an estimate at the start and at each city change, and
 * the measured reports that replace it. Only a report is saved and can raise the record. Float
 * values from older saves are converted before the record is read.
 */
#include "economy/wallet/gain_per_sec_manager.h"

#include "economy/city/upgrade_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/storage/prefs.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

// Older saves hold floats under the same keys without "String".
constexpr auto LastGainKey = "LastGainAmountString";
constexpr auto OldLastGainKey = "LastGainAmount";

std::string OldRecordKey() {
    return UpgradeManager::Instance->ModePrefix() + "CityGainPerSecMax";
}

std::string RecordKey() {
    return OldRecordKey() + "String";
}

}  // namespace

void GainPerSecManager::Start() {
    UpgradeManager::Instance->OnCityChangeEvent.Subscribe(this, &GainPerSecManager::SetForStart);
    SetForStart();
}

void GainPerSecManager::SetForStart() {
    constexpr double TollsPerCarAndSecond = 0.25;
    const UpgradeManager& cities = *UpgradeManager::Instance;
    // Each car is taken to pay one toll in four seconds: 8 cars at 5 a toll give 10 a second.
    GainPerSec = cities.IncomeAmountPerCar * cities.TotalVehiclesAmount[0] * Decimal(TollsPerCarAndSecond);
    UpdateText();
}

void GainPerSecManager::SetFromTrafficFlow(const Decimal& totalIncome) {
    GainPerSec = totalIncome;
    // Converting comes first, or a record still held as a float would count as missing and a lower
    // report would replace it.
    CheckDecimalConvert();
    Prefs::SetString(LastGainKey, GainPerSec.ToString());
    std::optional<Decimal> record = ParseAmount(Prefs::GetString(RecordKey()));
    if (!record || *record < GainPerSec) Prefs::SetString(RecordKey(), GainPerSec.ToString());
    ShopIncome = 0;
    UpdateText();
}

Decimal GainPerSecManager::GetCityGainPerSecMax() {
    CheckDecimalConvert();
    return LoadAmount(RecordKey());
}

void GainPerSecManager::UpdateText() {
    if (!GainPerSecText) return;
    // GainPerSec leaves the tempo out, so 1200 at speed 2 shows as "$2.4K/秒".
    Decimal shown = Decimal(SpeedClickManager::Instance->Speed) * GainPerSec;
    GainPerSecText->Set("$" + ShortMoney(shown, true) + "/秒");
}

void GainPerSecManager::CheckDecimalConvert() {
    auto convert = [](const std::string& oldKey, const std::string& key, float otherwise) {
        // A value already under the new key is kept, so the old float cannot overwrite later
        // progress.
        if (!Prefs::Has(key)) Prefs::SetString(key, Decimal(Prefs::GetFloat(oldKey, otherwise)).ToString());
    };
    convert(OldLastGainKey, LastGainKey, GainPerSec.ToFloat());
    convert(OldRecordKey(), RecordKey(), 0);
}

}  // namespace tolltown

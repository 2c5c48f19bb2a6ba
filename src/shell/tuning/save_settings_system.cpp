/*
 * Turns tuning values into one text record and back, for numbered preference slots, the clipboard
 * and a JSON text of defaults. Each way of loading passes through ParseSet first, so a refused
 * text has changed nothing. Slots and the clipboard then move the sliders, while
 * SetDefaultSaveSettingsWithJson writes straight to the registry it is given. The cities' vehicle
 * limits travel in the same list, packed into the name of an entry.
 */
#include "shell/tuning/save_settings_system.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "shell/tuning/table_inputs.h"

namespace tolltown {
namespace {

constexpr auto SlotKeyPrefix = "SavedSettingsSet";
constexpr auto CityTablePrefix = "MaxCarCountByDrawLevel;";

SaveSettingsStruct LiveValues() {
    SaveSettingsStruct set;
    for (const auto& [name, setting] : SecretSettings::Instance->SecretSettingsList()) {
        set.SaveSettingsStructDatas.push_back({name, setting->myValue});
    }
    return set;
}

// An empty list counts as no set. One infinite or NaN value refuses the whole text before the
// first entry is applied.
std::optional<SaveSettingsStruct> ParseSet(std::string_view text) {
    auto set = ParseRecord<SaveSettingsStruct>(text);
    if (!set || set->SaveSettingsStructDatas.empty()) return std::nullopt;
    bool finite =
        std::ranges::all_of(set->SaveSettingsStructDatas, [](const auto& item) { return std::isfinite(item.Value); });
    return finite ? set : std::nullopt;
}

void MoveSliders(const SaveSettingsStruct& set) {
    for (const auto& [name, value] : set.SaveSettingsStructDatas) {
        MySecretSetting* setting = SecretSettings::Instance->Find(name);
        // Skips names without an entry, among them the city tables, which TakeCityTables picks out
        // of the same list.
        if (!setting) continue;
        setting->mySlider->SetValue(value);
        setting->OnMySliderChanged(setting->mySlider->Value());  // Also when the slider was there already.
    }
}

}  // namespace

std::string SaveSettingsSystem::SlotKey(int saveIndex) {
    return SlotKeyPrefix + std::to_string(saveIndex);
}

void SaveSettingsSystem::SaveSettings(int saveIndex) {
    Prefs::SetString(SlotKey(saveIndex), RecordToText(LiveValues()));
}

bool SaveSettingsSystem::LoadSettings(int saveIndex) {
    auto set = ParseSet(Prefs::GetString(SlotKey(saveIndex)));
    if (set) MoveSliders(*set);
    return set.has_value();
}

void SaveSettingsSystem::CopySettingsToClipboard() {
    SaveSettingsStruct set = LiveValues();
    // The table goes into the name, as in "MaxCarCountByDrawLevel;1,5/2,0", and Value stays at 0,
    // which passes the finite check on the way back.
    for (const auto& city : BigMapCities)
        set.SaveSettingsStructDatas.push_back({CityTablePrefix + city->GetMaxCarCountPrefs()});
    Device::SetClipboard(RecordToText(set));
}

bool SaveSettingsSystem::LoadClipboardSettings() {
    auto set = ParseSet(Device::Clipboard());
    if (!set) return false;
    MoveSliders(*set);
    TakeCityTables(*set, true);
    return true;
}

bool SaveSettingsSystem::SetDefaultSaveSettingsWithJson(std::string_view json, SecretSettings& secretSettings) {
    auto set = ParseSet(json);
    if (!set) return false;
    for (const auto& [name, value] : set->SaveSettingsStructDatas) secretSettings.SetDefault(name, value);
    TakeCityTables(*set, false);
    return true;
}

// Splits "MaxCarCountByDrawLevel;1,5/2,0" at the semicolon and takes "1,5/2,0" as the table. The
// first table goes to the first city, the second to the second, so BigMapCities needs the same
// order on both sides. Surplus tables are dropped, and surplus cities keep their limits.
void SaveSettingsSystem::TakeCityTables(const SaveSettingsStruct& set, bool applyAtOnce) {
    auto next = BigMapCities.begin();
    for (const SaveSettingsStructData& item : set.SaveSettingsStructDatas) {
        std::vector<std::string> parts = Split(item.PrefabName, ';');
        if (parts.size() < 2 || next == BigMapCities.end()) continue;
        Log::Info("{}", item.PrefabName);
        // Moves on to the next city even if this table is then refused, or the later tables would
        // land on the wrong cities.
        CityData& city = **next++;
        if (StoreCarLimits(city, parts[1]) && applyAtOnce) city.SetMaxCarCountByDrawLevelWithPrefs();
    }
}

}  // namespace tolltown

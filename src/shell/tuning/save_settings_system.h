#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/city/city_data.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {

struct SaveSettingsStructData {
    std::string PrefabName;  ///< A tuning name, or "MaxCarCountByDrawLevel;" and one city's vehicle limits.
    float Value = 0;

    void Fields(auto&& field) {
        field("PrefabName", PrefabName);
        field("Value", Value);
    }
};

/// A whole set of tuning values, as it is stored and exchanged.
struct SaveSettingsStruct {
    std::vector<SaveSettingsStructData> SaveSettingsStructDatas;

    void Fields(auto&& field) { field("SaveSettingsStructDatas", SaveSettingsStructDatas); }
};

/// Keeps sets of tuning values in numbered slots, and moves them through the clipboard. Each way of loading answers
/// whether it found a set; a text that is none changes nothing.
class SaveSettingsSystem : public Component {
public:
    static constexpr int SlotCount = 7;

    /// Their vehicle limits travel with the clipboard form, matched by position.
    std::vector<Ref<CityData>> BigMapCities;

    static std::string SlotKey(int saveIndex);  ///< Slots count from 1.

    void SaveSettings(int saveIndex);
    bool LoadSettings(int saveIndex);  ///< Through the sliders, which clamp and store each value.
    void CopySettingsToClipboard();
    bool LoadClipboardSettings();

    /// Makes a set the live and the default values of `secretSettings` for this run.
    bool SetDefaultSaveSettingsWithJson(std::string_view json, SecretSettings& secretSettings);

private:
    void TakeCityTables(const SaveSettingsStruct& set, bool applyAtOnce);
};

}  // namespace tolltown

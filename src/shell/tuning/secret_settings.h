#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/tuning/my_secret_setting.h"

namespace tolltown {

class Content;

/// The registry of the game's balance numbers, authored in assets/tuning.json. Read it through Tuning, below.
class SecretSettings : public Manager<SecretSettings> {
public:
    struct SecretSettingStruct {
        std::string PlayerPrefName;
        std::shared_ptr<MySecretSetting> SecretSetting;
    };

    Ref<Object> SettingsParent;  ///< Gets one row per entry at creation; without it there is no panel.
    Template SettingPrefab;      ///< One row, as MySecretSetting::SetUiComponents describes it.

    /// Appends an entry whose live value is its default.
    MySecretSetting& AddSetting(std::string name, float value,
                                MySecretSetting::SettingSaveType type = MySecretSetting::SettingSaveType::Float);
    /// Appends the entries of tuning.json, which must be those of TuningNames(), each of the type in which the game
    /// reads it, with a value within its slider's range; `mayAlsoHold` are names that the file may leave out.
    void AddSettings(const Content& entries, const std::vector<std::string>& mayAlsoHold = {});
    const std::vector<SecretSettingStruct>& SecretSettingsList() const { return _entries; }

    /// The first entry of exactly that name, or none.
    MySecretSetting* Find(std::string_view name) const;

    /// 0 for a name that no entry has.
    float GetSettingValue(std::string_view name) const;

    /// Stores every authored default. The live values follow at the next start.
    void ResetToDefaultSettings();

    /// Makes `value` the live and the default value for this run: nothing is stored, and the row stays as it is.
    void SetDefault(std::string_view name, float value);

    /// The defaults, to and from the clipboard. A text that is no such list changes nothing, and gives false.
    void CopyListAsJSON() const;
    bool PasteListAsJSON();

    /// Deletes the whole save and starts the scene afresh.
    void ResetGame();

    /// Which rows show when the panel is next built.
    void SetAllDisable();
    void SetActivateUntil(int index);

    void OnCreate() override;

private:
    void BuildRows();

    std::vector<SecretSettingStruct> _entries;
    std::map<std::string, MySecretSetting*, std::less<>> _byName;
};

namespace Tuning {

inline float Value(std::string_view name) {
    return SecretSettings::Instance->GetSettingValue(name);
}

/// Truncated toward zero.
inline int Whole(std::string_view name) {
    return ToInt(Value(name));
}

}  // namespace Tuning
}  // namespace tolltown

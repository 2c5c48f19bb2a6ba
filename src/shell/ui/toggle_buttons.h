// The level template's sound and vibration buttons, which keep their choice in the held game record.
#pragma once

#include "engine/ui/graphics.h"
#include "shell/save/game_data.h"

namespace tolltown {

class ToggleButtonBase : public Component {
public:
    bool IsOn = true;
    Color OnColor;
    Color OffColor;
    Ref<Image> Face;
    Ref<Text> Caption;

    void Toggle() { Select(!IsOn); }

    /// Shows the saved choice, or the authored one while no record is held.
    void OnEnable() override {
        Select(GlobalVariables::GameData ? GlobalVariables::GameData->Settings.*_setting : IsOn);
    }

protected:
    explicit ToggleButtonBase(bool SettingsData::*setting) : _setting(setting) {}

private:
    void Select(bool on) {
        IsOn = on;
        Face->Paint = on ? OnColor : OffColor;
        Caption->Set(on ? "ON" : "OFF");
        if (auto& record = GlobalVariables::GameData) record->Settings.*_setting = on;
    }

    bool SettingsData::*_setting;
};

class ToggleButtonAudio : public ToggleButtonBase {
public:
    ToggleButtonAudio() : ToggleButtonBase(&SettingsData::Sounds) {}
};

class ToggleButtonVibration : public ToggleButtonBase {
public:
    ToggleButtonVibration() : ToggleButtonBase(&SettingsData::Vibration) {}
};

}  // namespace tolltown

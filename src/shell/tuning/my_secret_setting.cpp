/*
 * Keeps one tuning value in step between the stored preferences, a slider and two texts. A slider
 * move or a typed number ends in OnMySliderChanged, which stores the value, loads it back,
 * refreshes the texts and fires OnValueChanged. Load has to run before SetUiComponents if the row
 * is to open with the stored value.
 */
#include "shell/tuning/my_secret_setting.h"

#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace tolltown {

void MySecretSetting::Load() {
    // The current value serves as the fallback, so it survives when nothing has been stored.
    myValue = saveType == SettingSaveType::Float ? Prefs::GetFloat(PrefName, myValue)
                                                 : static_cast<float>(Prefs::GetInt(PrefName, ToInt(myValue)));
}

void MySecretSetting::SetUiComponents(Object& row) {
    if (!ShowSlider) row.Hide();
    mySlider = row.GetInChildren<Slider>();
    _valueText = row.Child(1).GetInChildren<Text>();
    row.Child(2).GetInChildren<Text>()->Set(PrefName);
    _inputField = row.Child(3).GetInChildren<TextField>();

    mySlider->Min = static_cast<float>(SliderMinVal);
    mySlider->Max = static_cast<float>(SliderMaxVal);
    mySlider->SetValue(myValue, false);
    // Subscribed after the first SetValue, so filling the row does not store anything.
    mySlider->Changed.Subscribe(this, &MySecretSetting::OnMySliderChanged);

    auto& typing = _inputField->Owner().Add<SettingsInputField>();
    typing.SettingsSlider = mySlider;
    _inputField->EditingEnded.Subscribe(typing, &SettingsInputField::ChangeSettingsSlider);
    ShowValue();
}

void MySecretSetting::Store(float value) const {
    if (saveType == SettingSaveType::Float) {
        Prefs::SetFloat(PrefName, value);
    } else {
        Prefs::SetInt(PrefName, ToInt(value));
    }
}

void MySecretSetting::OnMySliderChanged(float value) {
    Store(value);
    // Loading back gives myValue the form that was stored; for the Int type that is the whole
    // number made by ToInt.
    Load();
    ShowValue();
    OnValueChanged.Fire();
}

void MySecretSetting::SetRemoteVal() {
    if (!UseRemote) return;
    // Before a row is bound there is no slider, and just the event fires.
    if (mySlider) mySlider->SetValue(myValue);
    OnValueChanged.Fire();
}

std::string MySecretSetting::ValueText() const {
    struct Step {
        float Above;
        float Unit;
        const char* Suffix;
    };
    // Ordered from large to small, as the first match wins. The comparison is strict: 999 stays
    // "999.000", 999999 becomes "999.999K" and 1000000 becomes "1.000M".
    static constexpr Step Steps[] = {{1e12f, 1e12f, "T"}, {1e9f, 1e9f, "B"}, {999999, 1e6f, "M"}, {999, 1e3f, "K"}};
    constexpr int Decimals = 3;
    for (const Step& step : Steps) {
        if (myValue > step.Above) return FormatFixed(myValue / step.Unit, Decimals) + step.Suffix;
    }
    return FormatFixed(myValue, Decimals);
}

void MySecretSetting::ShowValue() {
    if (_valueText) _valueText->Set(ValueText());
    if (_inputField) _inputField->Set(ValueText());
}

void SettingsInputField::ChangeSettingsSlider(const std::string& typed) {
    // For whole numbers the raw text is tested, before any comma is replaced, so text that
    // ParseInt refuses never reaches the slider.
    if (SettingsSlider->WholeNumbers && !ParseInt(typed)) return;
    if (std::optional<float> value = ParseFloat(ReplaceAll(typed, ",", "."))) SettingsSlider->SetValue(*value);
}

}  // namespace tolltown

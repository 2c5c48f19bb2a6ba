#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace tolltown {

/// One tuning value and its row in the hidden panel. Moving the row's slider stores the value at once, and a stored
/// value wins over the authored one from then on.
class MySecretSetting : public Referable {
public:
    enum class SettingSaveType { Int, Float };

    std::string PrefName;
    SettingSaveType saveType = SettingSaveType::Int;
    float myValue = 5;  ///< What look-ups answer.
    float myDefaultValue = 5;
    int SliderMinVal = 5;
    int SliderMaxVal = 5;
    bool ShowSlider = false;
    bool UseRemote = false;
    Event<> OnValueChanged;

    Ref<Slider> mySlider;

    /// Takes the stored value, if there is one.
    void Load();

    /// Binds a row: a slider somewhere inside it, and as its children 1 to 3 the value, the name and the text field.
    void SetUiComponents(Object& row);

    /// Writes `value` under this entry's name, as its type asks. The live value stays.
    void Store(float value) const;

    void OnMySliderChanged(float value);
    void SetRemoteVal();

    /// The live value, shortened: "1.500K".
    std::string ValueText() const;

private:
    void ShowValue();

    Ref<Text> _valueText;
    Ref<TextField> _inputField;
};

/// Moves a row's slider to the number typed into the text field on the same object.
class SettingsInputField : public Component {
public:
    Ref<Slider> SettingsSlider;

    /// Takes either decimal mark. What is not a finite number changes nothing.
    void ChangeSettingsSlider(const std::string& typed);
};

}  // namespace tolltown

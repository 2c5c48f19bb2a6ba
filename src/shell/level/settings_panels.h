// The level template's settings panel and its two sub-panels, which edit the camera rigs and the held game record.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "shell/cameras/camera_manager.h"

namespace tolltown {

/// A slider, somewhere below this object, with its name and its value beside it.
class SliderBinder : public Component {
public:
    Ref<Text> NameText;
    Ref<Text> ValueText;

    /// `range` is (least, most). `changeValue` hears every later value, whether it was dragged or given.
    void Init(std::string name, float initValue, Vec2 range, std::function<void(float)> changeValue);
    void UpdateGivenValue(float value);

private:
    void ValueChange(float value);

    std::function<void(float)> _changeValue;
};

/// Sliders for the offset and the angles of whichever rig the scene uses.
class CameraSettings : public Component {
public:
    std::array<Ref<SliderBinder>, 3> CameraPos;  ///< By axis.
    std::array<Ref<SliderBinder>, 3> CameraRot;
    Ref<BaseCameraState> DefaultCameraState;
    Ref<CameraFollow> Follow;

    /// Shows the present values on the sliders, the roll aside.
    void SetCameraValues();

    /// Returns the held record's free camera to its defaults, the roll aside.
    void ResetCameraSettings();

    void OnCameraPosUpdate(int axis, float value);
    void OnCameraRotUpdate(int axis, float value);

    void OnEnable() override { SetCameraValues(); }
};

class ControlSettings : public Component {
public:
    Ref<SliderBinder> PlayerSpeedSliderBinder;

    void OnPlayerSpeedChanged(float value);
    void OnResetButtonClicked();
    void OnEnable() override;
};

class SettingsPanelController : public Component {
public:
    Ref<Object> GamePlayCanvas;
    Ref<Object> SettingsPanel;
    Ref<Object> CameraSettingsPanel;
    Ref<Object> ControlSettingsPanel;
    Ref<CameraSettings> Cameras;
    bool ReloadTheScene = false;  ///< A level number was typed, so closing restarts the scene.

    void ShowPanel() { SettingsPanel->Show(); }
    void HidePanel() { SettingsPanel->Hide(); }
    void DisableAllPanels();

    void OnSettingsButtonClicked();
    void OnSettingsButtonClosed();
    void OnCameraSettingsButtonClicked() { ShowOnly(*CameraSettingsPanel); }
    void OnCameraSettingsPanelClosed() { ShowOnly(*SettingsPanel); }
    void OnCameraSettingsResetButtonClicked();
    void OnControlSettingsButtonClicked() { ShowOnly(*ControlSettingsPanel); }
    void OnControllSettingsPanelClosed() { ShowOnly(*SettingsPanel); }
    void OnResetGameButtonClicked();

private:
    void ShowOnly(Object& panel);
};

/// Hears each change of the TextField on its object.
class InputFieldBase : public Component {
public:
    virtual void OnValueChanged(const std::string& text) = 0;
    void OnCreate() override;
};

/// Takes the level at which the restarted scene is to begin.
class InputFieldLevelNumber : public InputFieldBase {
public:
    void OnValueChanged(const std::string& text) override;
};

}  // namespace tolltown

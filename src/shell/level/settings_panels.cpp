/*
 * Carries values between the settings sliders, the camera rig in use and the held game record. A
 * SliderBinder passes each value, dragged or given, to its callback, so filling a panel also runs
 * the code that applies its values. The free camera's values are kept in the record as well as on
 * the rig, while the default state's are only set on the state. Closing the panel either resumes
 * play or, once a level number was typed, restarts the scene.
 */
#include "shell/level/settings_panels.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_load_controller.h"

namespace tolltown {
namespace {

constexpr int RollAxis = 2;

bool UsesFreeCamera() {
    return CameraManager::Instance->UsesFreeCamera();
}

SettingsData* HeldSettings() {
    return GlobalVariables::GameData ? &GlobalVariables::GameData->Settings : nullptr;
}

/// 3.5 gives "03.50".
std::string TwoDigitsEachSide(float value) {
    // The sign is added after rounding and padding: -3.5 gives "-03.50", while -0.001 rounds to
    // "0.00" and loses its minus. 123.456 gives "123.46", as the width is only a minimum.
    std::string digits = FormatFixed(std::abs(value), 2);
    return fmt::format("{}{:0>5}", value < 0 && digits != "0.00" ? "-" : "", digits);
}

}  // namespace

void SliderBinder::Init(std::string name, float initValue, Vec2 range, std::function<void(float)> changeValue) {
    _changeValue = std::move(changeValue);
    NameText->Set(std::move(name));
    ValueText->Set(FormatFixed(initValue, 1));

    Ref<Slider> slider = Owner().GetInChildren<Slider>();
    slider->Min = range.x;
    slider->Max = range.y;
    slider->SetValue(initValue, false);
    // Lets Init run again on the same slider without ValueChange being called twice for each
    // change.
    slider->Changed.Unsubscribe(this);
    slider->Changed.Subscribe(this, &SliderBinder::ValueChange);
}

void SliderBinder::UpdateGivenValue(float value) {
    if (auto* slider = Owner().GetInChildren<Slider>()) slider->SetValue(value, false);
    // Called directly, so the text and the callback get the value even when there is no slider
    // below this object.
    ValueChange(value);
}

void SliderBinder::ValueChange(float value) {
    ValueText->Set(TwoDigitsEachSide(value));
    if (_changeValue) _changeValue(value);
}

void CameraSettings::SetCameraValues() {
    // Takes copies, since the callbacks run by UpdateGivenValue may write to the very vectors
    // being shown.
    auto show = [this](Vec3 offset, Vec3 angles) {
        for (int axis = 0; axis < 3; ++axis) {
            CameraPos[axis]->UpdateGivenValue(offset[axis]);
            if (axis != RollAxis) CameraRot[axis]->UpdateGivenValue(angles[axis]);
        }
    };
    if (!UsesFreeCamera()) {
        show(DefaultCameraState->PosOffset, DefaultCameraState->LookOffset);
    } else if (const SettingsData* held = HeldSettings()) {
        show(held->FreeCameraPositionOffset, held->FreeCameraAngles);
    }
}

// Changes the record alone. SetCameraValues has to come after it to bring the sliders up to date.
void CameraSettings::ResetCameraSettings() {
    SettingsData* held = HeldSettings();
    if (!held || !UsesFreeCamera()) return;
    held->FreeCameraPositionOffset = held->Default.FreeCameraPositionOffset;
    held->FreeCameraAngles.x = held->Default.FreeCameraAngles.x;
    held->FreeCameraAngles.y = held->Default.FreeCameraAngles.y;
}

void CameraSettings::OnCameraPosUpdate(int axis, float value) {
    (UsesFreeCamera() ? Follow->PositionOffset : DefaultCameraState->PosOffset)[axis] = value;
    if (SettingsData* held = HeldSettings(); held && UsesFreeCamera()) held->FreeCameraPositionOffset[axis] = value;
}

void CameraSettings::OnCameraRotUpdate(int axis, float value) {
    (UsesFreeCamera() ? Follow->Angles : DefaultCameraState->LookOffset)[axis] = value;
    if (SettingsData* held = HeldSettings(); held && UsesFreeCamera()) held->FreeCameraAngles[axis] = value;
}

void ControlSettings::OnEnable() {
    if (const auto& record = GlobalVariables::GameData)
        PlayerSpeedSliderBinder->UpdateGivenValue(record->Player.PlayerSpeed);
}

void ControlSettings::OnPlayerSpeedChanged(float value) {
    if (auto& record = GlobalVariables::GameData) record->Player.PlayerSpeed = value;
}

void ControlSettings::OnResetButtonClicked() {
    // Goes through the binder, so the record changes only by way of its callback.
    PlayerSpeedSliderBinder->UpdateGivenValue(PlayerData::DefaultSpeed);
}

void SettingsPanelController::DisableAllPanels() {
    SetActive({SettingsPanel, CameraSettingsPanel, ControlSettingsPanel}, false);
}

void SettingsPanelController::ShowOnly(Object& panel) {
    DisableAllPanels();
    panel.Show();
}

void SettingsPanelController::OnSettingsButtonClicked() {
    GamePlayCanvas->Hide();
    ShowOnly(*SettingsPanel);
    GameStateAdapter().ChangeGameState(GameStates::SETTINGS);
}

void SettingsPanelController::OnSettingsButtonClosed() {
    DisableAllPanels();
    GamePlayCanvas->Show();
    // Clears the flag while reading it, so one typed number causes one restart. That path leaves
    // the state to the reloaded scene.
    if (std::exchange(ReloadTheScene, false)) {
        LevelManager::Instance->LoadLevelManually(LevelManager::LevelFromSettingsPanel);
    } else {
        GameStateAdapter().ChangeGameState(GameStates::PLAYING);
    }
}

void SettingsPanelController::OnCameraSettingsResetButtonClicked() {
    Cameras->ResetCameraSettings();
    Cameras->SetCameraValues();
}

void SettingsPanelController::OnResetGameButtonClicked() {
    DisableAllPanels();
    Cameras->ResetCameraSettings();
    SaveLoadController::Instance->ResetAllProgress();
    // Fetches the record's settings afresh, so the sliders show what is held after the progress
    // was reset.
    Cameras->SetCameraValues();
    Scene::Reload();
}

void InputFieldBase::OnCreate() {
    // Subscribes the virtual method, so the derived class's override is what runs. An object with
    // no TextField hears nothing.
    if (auto* field = Owner().Get<TextField>()) field->Changed.Subscribe(this, &InputFieldBase::OnValueChanged);
}

void InputFieldLevelNumber::OnValueChanged(const std::string& text) {
    if (auto* panel = Scene::Root().GetInChildren<SettingsPanelController>()) panel->ReloadTheScene = true;
    if (std::optional<int> number = ParseInt(text)) {
        // Each edit overwrites the last, so "1" on the way to "12" has no effect of its own. Text
        // that is not a number leaves the earlier one in place.
        GlobalVariables::StartingLevelFromSettingsPanel = *number;
    } else {
        Log::Info("Format error");
    }
}

}  // namespace tolltown

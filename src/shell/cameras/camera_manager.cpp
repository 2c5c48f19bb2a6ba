/*
 * Publishes the camera state as an event and forwards touches to the free camera's controller.
 * SmoothCamera listens to that event and uses the state's number as an index into its list of
 * following behaviours, so the list's order must match the enum.
 */
#include "shell/cameras/camera_manager.h"

#include "engine/scene/scene.h"
#include "shell/level/settings_panels.h"

namespace tolltown {

void CameraManager::Start() {
    GameStateDependency::Start();
    _freeCameraScript = Scene::Root().GetInChildren<CameraParentController>();
    if (Settings) Settings->SetCameraValues();
}

void CameraManager::SetCameraState(CameraState state) {
    // Stored before the event fires, so a subscriber that calls GetCameraState already sees the
    // new state.
    _cameraState = state;
    OnCameraStateChange.Fire(state);
}

void CameraManager::CameraInput(TouchPhase phase, Vec2 pointer, bool zoomRequested, std::span<const Vec2> touches) {
    if (!UsesFreeCamera() || !_freeCameraScript) return;
    if (touches.size() >= 2) {
        _freeCameraScript->InputInterpretor(touches[0], touches[1], phase);
    } else if (zoomRequested) {
        _freeCameraScript->ZoomFull(pointer);
    } else {
        _freeCameraScript->MoveWithTouch(phase);
    }
}

void CameraManager::ActivateDeactivateCamera(CameraTypes type) {
    bool free = type == CameraTypes::FREE_CAMERA;
    // While the free camera is the configured type, a request for the target rig is ignored.
    if (!free && UsesFreeCamera()) return;
    SetActive(free ? TargetCamera : FreeCamera, false);
    SetActive(free ? FreeCamera : TargetCamera, true);
}

void SmoothCamera::Start() {
    CameraManager::OnCameraStateChange.Subscribe(this, &SmoothCamera::Select);
    // The event reports only later changes, so the first behaviour is selected by hand.
    Select(CameraState::MainMenu);
    if (!AutoFindPlayer || TargetTag.empty()) return;
    Target = nullptr;
    Scene::Root().Walk([this](Object& object) {
        // Keeps the first active match of the walk; if there is none, Target stays null.
        if (!Target && object.Tag == TargetTag && object.IsActiveInScene()) Target = object;
    });
}

void SmoothCamera::Select(CameraState state) {
    if (auto index = static_cast<std::size_t>(state); index < CameraStates.size())
        _selected = CameraStates[index].get();
}

}  // namespace tolltown

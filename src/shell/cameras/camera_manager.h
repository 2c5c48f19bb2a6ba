// Chooses between the level template's two rigs. The city has a camera of its own and uses none of this.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/cameras/camera_states.h"
#include "shell/cameras/free_camera.h"

namespace tolltown {

class CameraSettings;

enum class CameraState { MainMenu, Running, FinalMomentum, Complete, Fail, PlayerZoomed, PlayerUnZoomed };

/// Derives the camera state from the game state, and routes touches to the free rig.
class CameraManager : public Manager<CameraManager, GameStateDependency> {
public:
    enum class CameraTypes : std::uint8_t { FREE_CAMERA, TARGET_CAMERA };

    static inline Event<CameraState> OnCameraStateChange;

    CameraTypes CameraType = CameraTypes::FREE_CAMERA;
    Ref<Object> FreeCamera;
    Ref<Object> TargetCamera;
    Ref<CameraSettings> Settings;

    bool UsesFreeCamera() const { return CameraType == CameraTypes::FREE_CAMERA; }
    CameraState GetCameraState() const { return _cameraState; }
    void SetCameraState(CameraState state);

    /// Two `touches` pinch. With fewer, the pointer pans, or zooms when that is asked for.
    void CameraInput(TouchPhase phase, Vec2 pointer, bool zoomRequested, std::span<const Vec2> touches = {});

    /// The target rig is shown only in a scene that is authored for it.
    void ActivateDeactivateCamera(CameraTypes type);

    void Start() override;
    void OnStateChangeMainMenuCallback() override { SetCameraState(CameraState::MainMenu); }
    void OnStateChangePlayingCallback() override { SetCameraState(CameraState::Running); }
    void OnStateChangeFinalMomentumCallback() override { SetCameraState(CameraState::FinalMomentum); }
    void OnStateChangeLevelCompleteCallback() override { SetCameraState(CameraState::Complete); }
    void OnStateChangeLevelFailCallback() override { SetCameraState(CameraState::Fail); }

private:
    CameraState _cameraState = CameraState::MainMenu;
    Ref<CameraParentController> _freeCameraScript;
};

/// The target rig. It selects a way of following for each camera state; a driver calls UpdateCamera on that.
class SmoothCamera : public Component {
public:
    Ref<Object> Pivot;
    Ref<Object> Target;
    bool AutoFindPlayer = true;  ///< Takes the object tagged TargetTag at the start.
    std::string TargetTag;

    /// In the order of CameraState. A state past the end keeps the current way.
    std::vector<std::shared_ptr<BaseCameraState>> CameraStates;

    BaseCameraState* Selected() const { return _selected; }

    void Start() override;

private:
    void Select(CameraState state);

    Ref<BaseCameraState> _selected;
};

}  // namespace tolltown

// The level template's free rig: a parent that the player pans and zooms, and a camera that follows it.
#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"
#include "shell/state/game_state_dependency.h"

namespace tolltown {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Follows `Target` at an offset, and zooms out by backing away along its own forward axis.
class CameraFollow : public Component {
public:
    Ref<Object> Target;
    Vec3 PositionOffset;
    Vec3 Angles;
    float Speed = 0;  ///< The share of the way that it covers in each physics step.
    float ZoomMaxValue = 20;
    float ZoomOutOffsetCurrent = 0;
    float ZoomOutCurrentValue = 0;  ///< From 0, close, to 1.
    bool IsAtTheZoomOutMapView = false;
    bool IsFirstPinch = true;

    float ZoomRatio() const { return ZoomMaxValue == 0 ? 0 : ZoomOutOffsetCurrent / ZoomMaxValue; }

    /// From the least offset to the greatest.
    void Zoom(float value);

    /// From no offset to the greatest; 1 and more is the map view.
    void ZoomPinch(float value);
    void ZoomOutToMapView() { ZoomPinch(1); }

    void SetCameraZoomMinValue(float value);  ///< Also zooms fully out.
    void SetCameraZoomMaxValue(float value) { ZoomMaxValue = value; }
    void SetOffsetAndAngleFromEditor();  ///< Settles at once.

    void PhysicsUpdate() override;

private:
    float _zoomMinValue = 0;
};

/// Turns touches into panning and zooming. The CameraFollow is one of its children.
class CameraParentController : public GameStateDependency {
public:
    float CameraMoveFactor = 0;  ///< Goes into a first game record.
    float MoveFactor = 0.5f;     ///< World units for a drag across the screen.
    LayerMask ZoomTargets = AllLayers;
    bool IsSettingsPanelEnable = false;

    void MoveWithTouch(TouchPhase phase);
    void InputInterpretor(Vec2 firstTouch, Vec2 secondTouch, TouchPhase phase);
    void ResetThePreviousTouchesDistance() { _prevTouchesDistance = 0; }

    /// From the map view, dives onto what is at `pixel`. Otherwise goes to the further end of the zoom.
    void ZoomFull(Vec2 pixel);
    void ZoomInFull() { _cameraFollow->Zoom(0); }
    void ZoomOutFull() { _cameraFollow->Zoom(1); }
    void ZoomOutToMapView() { _cameraFollow->ZoomOutToMapView(); }
    void ZoomOutPartial(float change);

    /// Pans faster the further out the camera is, by the held record's settings.
    void SetCameraMoveFactor();

    /// The bounds in "y" hold for the world's z.
    void SetMoveBoundry(float xMin, float xMax, float yMin, float yMax) { _bounds = {{xMin, yMin}, {xMax, yMax}}; }
    void CheckMoveBoundry();

    void Start() override;
    void OnStateChangeCallback(GameStates state) override { IsSettingsPanelEnable = state == GameStates::SETTINGS; }

private:
    Ref<CameraFollow> _cameraFollow;
    Rect _bounds;
    Vec2 _prevTouchPosition;
    float _prevTouchesDistance = 0;
};

}  // namespace tolltown

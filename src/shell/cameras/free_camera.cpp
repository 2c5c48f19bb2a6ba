/*
 * Moves a rig by touch and lets a camera glide after it. A drag shifts the rig itself, while
 * zooming only sets the CameraFollow's offset, which its next PhysicsUpdate turns into movement.
 * The ratio of that offset to ZoomMaxValue links the two: it sets the panning speed and is where
 * the next pinch starts. A gesture has to open with TouchPhase::Began, which stores the point or
 * distance that the later phases measure from.
 */
#include "shell/cameras/free_camera.h"

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "shell/save/game_data.h"

namespace tolltown {

void CameraFollow::Zoom(float value) {
    ZoomOutCurrentValue = Clamp01(value);
    ZoomOutOffsetCurrent = Lerp(_zoomMinValue, ZoomMaxValue, ZoomOutCurrentValue);
}

void CameraFollow::ZoomPinch(float value) {
    IsAtTheZoomOutMapView = value >= 1;
    ZoomOutCurrentValue = Clamp01(value);
    ZoomOutOffsetCurrent = ZoomMaxValue * ZoomOutCurrentValue;
}

void CameraFollow::SetCameraZoomMinValue(float value) {
    _zoomMinValue = value;
    Zoom(1);
}

// At a Speed of 0.1 these steps leave about half a percent of the way. At 0 only the rotation is
// applied.
void CameraFollow::SetOffsetAndAngleFromEditor() {
    constexpr int StepsToSettle = 50;
    for (int step = 0; step < StepsToSettle; ++step) PhysicsUpdate();
}

void CameraFollow::PhysicsUpdate() {
    // The forward axis is read before Angles are applied below, so new angles reach the goal one
    // step later.
    Vec3 goal = Target->Position() + PositionOffset - Owner().Forward() * ZoomOutOffsetCurrent;
    Owner().SetPosition(Lerp(Owner().Position(), goal, Clamp01(Speed))).SetLocalRotation(Euler(Angles));
}

void CameraParentController::Start() {
    GameStateDependency::Start();
    _cameraFollow = Owner().GetInChildren<CameraFollow>();
}

void CameraParentController::MoveWithTouch(TouchPhase phase) {
    if (IsSettingsPanelEnable || phase == TouchPhase::Ended) return;
    Vec2 pointer = Input::PointerPosition();
    // Stored even for Began, or the first move would jump by the distance from the previous drag's
    // last point.
    Vec2 travel = pointer - std::exchange(_prevTouchPosition, pointer);
    if (phase == TouchPhase::Began) return SetCameraMoveFactor();

    Vec2 pan = travel * MoveFactor / Device::ScreenSize().x;
    const Object& camera = _cameraFollow->Owner();
    // Dropping the forward axis's y keeps the rig at its height. The bounds are not applied here
    // but in CheckMoveBoundry.
    Owner().SetPosition(Owner().Position() - camera.Right() * pan.x - camera.Forward() * Vec3{1, 0, 1} * pan.y);
}

void CameraParentController::SetCameraMoveFactor() {
    if (const auto& record = GlobalVariables::GameData) {
        MoveFactor =
            Lerp(record->Settings.CameraMoveMin, record->Settings.CameraMoveMax, Clamp01(_cameraFollow->ZoomRatio()));
    }
}

void CameraParentController::InputInterpretor(Vec2 firstTouch, Vec2 secondTouch, TouchPhase phase) {
    constexpr float PinchFactor = 4;  // Whole zooms for a pinch across the screen's height.
    if (phase == TouchPhase::Ended) return;
    float distance = glm::distance(firstTouch, secondTouch);
    float previous = std::exchange(_prevTouchesDistance, distance);
    if (phase == TouchPhase::Began) {
        _cameraFollow->IsFirstPinch = true;
    } else {
        // On a screen 1000 high, closing the fingers from 300 to 200 zooms out by 0.4. A previous
        // distance of 0 means there is nothing to compare with yet.
        ZoomOutPartial(previous == 0 ? 0 : (previous - distance) * PinchFactor / Device::ScreenSize().y);
    }
}

void CameraParentController::ZoomOutPartial(float change) {
    // Taken from the offset, not from ZoomOutCurrentValue: after Zoom(0) with a least offset of 5
    // and a greatest of 20, the pinch goes on from 0.25 without a jump.
    float ratio = _cameraFollow->ZoomRatio();
    if (std::exchange(_cameraFollow->IsFirstPinch, false)) ratio = Clamp01(ratio);
    _cameraFollow->ZoomPinch(ratio + change);
}

void CameraParentController::ZoomFull(Vec2 pixel) {
    if (!std::exchange(_cameraFollow->IsAtTheZoomOutMapView, false)) {
        return _cameraFollow->ZoomOutCurrentValue <= 0.5f ? ZoomOutFull() : ZoomInFull();
    }
    // Sets the offset only; the follower has not moved yet, so the ray below still starts from the
    // present view.
    ZoomInFull();
    const Camera* camera = Camera::Main();
    if (auto hit = camera ? Physics::Raycast(camera->ScreenToRay(pixel), Infinity, ZoomTargets) : std::nullopt) {
        Vec3 place = hit->Shape->Owner().Position() + _cameraFollow->PositionOffset;
        Owner().SetPosition({place.x, Owner().Position().y, place.z});
    }
}

void CameraParentController::CheckMoveBoundry() {
    Vec3 position = Owner().Position();
    Vec2 inside = glm::clamp(Vec2{position.x, position.z}, _bounds.Min, _bounds.Max);
    Owner().SetPosition({inside.x, position.y, inside.y});
}

}  // namespace tolltown

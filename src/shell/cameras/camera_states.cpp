/*
 * Moves and aims a camera rig in several interchangeable ways and eases its field of view. The
 * following states share one update, which blends the pivot and position towards their goals and
 * then calls the virtual Turn, where the variants differ. The spinning and damped-rotation states
 * replace the whole update instead.
 */
#include "shell/cameras/camera_states.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "shell/utility.h"

namespace tolltown {

void BaseCameraState::UpdateFOV(const Object& rig) const {
    auto* camera = rig.GetInChildren<Camera>();
    if (!camera) return;
    float speed = ChangeFOV ? FOVChangeSpeed : DefaultFOVChangeSpeed;
    camera->FieldOfView = Lerp(camera->FieldOfView, ChangeFOV ? TargetFOV : DefaultFOV, Clamp01(speed * Time::Delta()));
}

void FollowingCameraState::UpdateCamera(const CameraRig& rig, float seconds) {
    if (!rig.Target) return;
    // Clamped so that a long frame lands on the goal instead of passing it: a speed of 5 over 0.1
    // seconds covers half the remaining way, and over 0.5 seconds gives 1, not 2.5.
    float share = Clamp01(FollowSpeed * seconds);
    rig.Pivot.SetLocalPosition(Lerp(rig.Pivot.LocalPosition(), PosOffset, share));
    Vec3 own = rig.Rig.Position();
    rig.Rig.SetPosition(Lerp(own, Goal(own, rig.Target->Position()), share));
    // Follows the move, so that a Turn which looks at the target aims from the new position.
    Turn(rig.Rig, *rig.Target, seconds);
    UpdateFOV(rig.Rig);
}

void FollowingCameraState::Turn(Object& rig, const Object& /*target*/, float seconds) {
    rig.SetRotation(Slerp(rig.Rotation(), Euler(LookOffset), LookSpeed * seconds));
}

void FollowCamera::Turn(Object& rig, const Object& target, float /*seconds*/) {
    Utility::LookAt(rig, target, LookOffset, LookSpeed, Utility::Axis::Y);
}

void FollowCameraPro::Turn(Object& rig, const Object& target, float /*seconds*/) {
    Utility::FollowRotation(rig, target, LookOffset, LookSpeed);
}

void FollowCameraRotation::Turn(Object& rig, const Object& target, float seconds) {
    rig.SetRotation(Slerp(rig.Rotation(), target.Rotation(), LookSpeed * seconds));
}

void CameraSpin::Spin(Object& rig, float seconds) {
    // The tilt is kept between calls and eases towards its offset, while the other two offsets
    // apply at once.
    Tilt = Lerp(Tilt, RotateOffset.x, Clamp01(AngleLerpSpeed * seconds));
    Utility::ObjectRotator(rig, RotateSpeed, Utility::Axis::Y, {Tilt, RotateOffset.y, RotateOffset.z});
}

void RotatorCamera::UpdateCamera(const CameraRig& rig, float seconds) {
    Spin(rig.Rig, seconds);
    UpdateFOV(rig.Rig);
}

void SmoothCameraRotate::UpdateCamera(const CameraRig& rig, float seconds) {
    if (!rig.Target) return;
    Vec3 target = rig.Target->Position();
    float heading = ToEuler(rig.Rig.Rotation()).y;
    // Brings the difference into -180 to 180: from a heading of 350 to 10, the raw -340 becomes
    // 20, so the rig does not swing the long way round.
    float shortestTurn = std::remainder(ToEuler(rig.Target->Rotation()).y - heading, 360.0f);
    heading += shortestTurn * Clamp01(RotationDamping * Time::Delta());

    // The offset is level, so this fixes only the horizontal place behind the target; the next
    // line eases the height from where the rig is now.
    Vec3 position = target - Euler(0, heading, 0) * AxisZ * Distance;
    position.y = Lerp(rig.Rig.Position().y, target.y + Height, Clamp01(HeightDamping * seconds));
    rig.Rig.SetPosition(position).LookAt(target);
}

}  // namespace tolltown

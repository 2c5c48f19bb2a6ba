// The ways in which the level template's target rig can follow its target.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// What a state moves: the rig, and inside it the pivot that carries the camera.
struct CameraRig {
    Object* Target;  ///< Without one a state that follows does nothing.
    Object& Rig;
    Object& Pivot;
};

/// Speeds are shares of the remaining way per second.
class BaseCameraState : public Referable {
public:
    Vec3 PosOffset;   ///< Of the pivot.
    Vec3 LookOffset;  ///< Degrees.
    float DefaultFOV = 60;
    float DefaultFOVChangeSpeed = 1;
    bool ChangeFOV = false;  ///< Heads for TargetFOV instead.
    float TargetFOV = 90;
    float FOVChangeSpeed = 0.25f;

    virtual void UpdateCamera(const CameraRig& rig, float seconds) = 0;
    void UpdateFOV(const Object& rig) const;
};

/// The base of the states that glide after the target. They differ in where they head and in how they turn.
class FollowingCameraState : public BaseCameraState {
public:
    float FollowSpeed = 4;
    float LookSpeed = 10;

    void UpdateCamera(const CameraRig& rig, float seconds) final;

protected:
    virtual Vec3 Goal(Vec3 /*own*/, Vec3 target) const { return target; }

    /// Toward LookOffset, unless overridden.
    virtual void Turn(Object& rig, const Object& target, float seconds);
};

class SimpleFollow : public FollowingCameraState {};

/// Turns toward the target, about the upright axis.
class FollowCamera : public FollowingCameraState {
protected:
    void Turn(Object& rig, const Object& target, float seconds) override;
};

/// Stays one unit short of the target, and takes on its rotation plus LookOffset.
class FollowCameraPro : public FollowingCameraState {
protected:
    Vec3 Goal(Vec3 own, Vec3 target) const override { return target - Normalized(target - own); }
    void Turn(Object& rig, const Object& target, float seconds) override;
};

/// Follows along some axes only.
class FollowCameraProAxis : public FollowingCameraState {
public:
    glm::bvec3 Axes{false};

protected:
    Vec3 Goal(Vec3 own, Vec3 target) const override { return glm::mix(own, target, Axes); }
};

/// Takes on the target's rotation.
class FollowCameraRotation : public FollowingCameraState {
protected:
    void Turn(Object& rig, const Object& target, float seconds) override;
};

/// Circles about the upright axis while it tilts toward RotateOffset.
struct CameraSpin {
    float RotateSpeed = 1;  ///< Degrees per second.
    float AngleLerpSpeed = 10;
    Vec3 RotateOffset;
    float Tilt = 0;  ///< Reached so far.

    void Spin(Object& rig, float seconds);
};

class FollowRotatorCamera : public FollowingCameraState, public CameraSpin {
protected:
    void Turn(Object& rig, const Object& /*target*/, float seconds) override { Spin(rig, seconds); }
};

/// Circles on the spot.
class RotatorCamera : public BaseCameraState, public CameraSpin {
public:
    void UpdateCamera(const CameraRig& rig, float seconds) override;
};

/// Swings in behind and above the target, looking at it.
class SmoothCameraRotate : public BaseCameraState {
public:
    float Distance = 10;
    float Height = 5;
    float HeightDamping = 2;
    float RotationDamping = 3;

    void UpdateCamera(const CameraRig& rig, float seconds) override;
};

}  // namespace tolltown

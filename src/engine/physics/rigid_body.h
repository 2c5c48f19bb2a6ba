#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Lets the collider on its object fall, tumble and bounce off colliders that are not triggers.
class RigidBody : public Listed<RigidBody> {
public:
    float Mass = 1;
    bool UseGravity = true;
    bool IsKinematic = false;  ///< While set, the object moves only when it is moved.
    Vec3 Velocity;
    Vec3 AngularVelocity;  ///< Radians per second.

    void AddImpulse(Vec3 impulse);

    /// A push away from `center` that fades out at `radius`; `lift` tilts it upward.
    void AddExplosion(float impulse, Vec3 center, float radius, float lift = 0);
};

}  // namespace tolltown

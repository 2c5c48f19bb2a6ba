/*
 * Turns the local shape of a collider into a solid in the world, and enters colliders other than
 * meshes into the trigger world when they are enabled. WorldSolid lets the subclass scale its
 * shape, then places and turns it with the owner. It is worked out afresh on each call, so changed
 * fields count at once.
 */
#include "engine/physics/collider.h"

#include "engine/physics/trigger_world.h"

namespace tolltown {

Solid Collider::WorldSolid() const {
    Solid solid = Scaled(glm::abs(Owner().Scale()));
    solid.Core.Center = Owner().ToWorld(Center + solid.Core.Center);
    solid.Core.Rotation = Owner().Rotation();
    return solid;
}

Bounds Collider::WorldBounds() const {
    return WorldSolid().Extent();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldSolid().ClosestPoint(point);
}

void Collider::OnEnable() {
    Listed::OnEnable();
    if (!dynamic_cast<MeshCollider*>(this)) TriggerWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    Listed::OnDisable();
    TriggerWorld::Current().Remove(*this);
}

Solid BoxCollider::Scaled(Vec3 scale) const {
    return {.Core = {.HalfSize = glm::abs(Size) * scale * 0.5f}};
}

Solid SphereCollider::Scaled(Vec3 scale) const {
    return {.Radius = Radius * std::max({scale.x, scale.y, scale.z})};
}

Solid CapsuleCollider::Scaled(Vec3 scale) const {
    Solid solid{.Radius = Radius * std::max(scale[(Axis + 1) % 3], scale[(Axis + 2) % 3])};
    // The core is what remains between the round ends: height 2 and radius 0.5 leave a half length
    // of 0.5. A capsule shorter than its width becomes a sphere.
    solid.Core.HalfSize[Axis] = std::max(Height * scale[Axis] / 2 - solid.Radius, 0.0f);
    return solid;
}

Solid MeshCollider::Scaled(Vec3 scale) const {
    // Empty bounds are infinite, and their centre would not be a number.
    if (!Shape || Shape->Extent.Empty()) return {};
    return {.Core = {Shape->Extent.Center(), Shape->Extent.Size() * scale * 0.5f}};
}

}  // namespace tolltown

// Shapes for contacts, rays and presses. Their fields are in the object's local space and may change at any time.
#pragma once

#include "engine/physics/solid.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tolltown {

/// A trigger meets every collider, trigger or not, whose layer it may touch (Physics::SetLayersMeet), however either
/// was moved. Enter, stay and exit go to the components of both objects, in order of object id. Hiding an object or
/// switching a collider off sends no exit; switching it on again enters afresh.
class Collider : public Listed<Collider> {
public:
    bool IsTrigger = false;
    Vec3 Center;

    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;  ///< `point` itself when it is inside.
    Solid WorldSolid() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape around Center, under the object's absolute `scale`.
    virtual Solid Scaled(Vec3 scale) const = 0;

private:
    friend class TriggerWorld;

    int _slot = -1;
};

class BoxCollider : public Collider {
public:
    Vec3 Size{1};

    /// Takes `size` and stands on the object's origin, as the box of a car or a walker on the ground does.
    void StandOnGround(Vec3 size) {
        Size = size;
        Center = Vec3(0, size.y / 2, 0);
    }

protected:
    Solid Scaled(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

protected:
    Solid Scaled(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;  ///< From tip to tip.
    int Axis = 1;

protected:
    Solid Scaled(Vec3 scale) const override;
};

/// For rays and presses only.
class MeshCollider : public Collider {
public:
    MeshRef Shape;

protected:
    Solid Scaled(Vec3 scale) const override;
};

}  // namespace tolltown

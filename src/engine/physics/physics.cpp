/*
 * Answers ray, sweep and overlap queries by going through the running colliders, and sends pointer
 * presses to the object under the pointer. A ray is a sweep of a box without size, so Raycast,
 * RaycastAll and SweepBox share ForEachHit, which drops hits on other layers or too far away.
 * DispatchPresses remembers the pressed object between calls. Step moves the bodies before it
 * checks the triggers, which thus see the new positions.
 */
#include "engine/physics/physics.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace tolltown::Physics {
namespace {

LayerMask pressableLayers = AllLayers;
Ref<Object> pressed;

bool IsOn(const Collider& collider, LayerMask layers) {
    return layers & MaskOf(collider.Owner().Layer);
}

std::optional<Impact> Cast(const OrientedBox& box, Vec3 direction, const Collider& collider) {
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    if (!mesh) return Sweep(box, direction, collider.WorldSolid());
    // Only a box without size, that is a ray, can hit a mesh; wider sweeps pass through it.
    if (!mesh->Shape || box.HalfSize != Vec3{}) return std::nullopt;
    return CastAtMesh({box.Center, direction}, *mesh->Shape, mesh->Owner().Matrix());
}

template <class Visit>
void ForEachHit(const OrientedBox& box, Vec3 direction, float maxDistance, LayerMask layers, Visit visit) {
    // With unit length, distances along the sweep are in world units and can be held against
    // maxDistance.
    direction = Normalized(direction);
    for (Collider* collider : Collider::Running()) {
        if (!IsOn(*collider, layers)) continue;
        const std::optional<Impact> impact = Cast(box, direction, *collider);
        if (!impact || impact->Distance > maxDistance) continue;
        // A swept box stops with its centre short of the surface, so the point is taken from the
        // collider. For a mesh that is the box around it, not its triangles.
        visit(Hit{collider, collider->ClosestPoint(box.Center + direction * impact->Distance), impact->Normal,
                  impact->Distance});
    }
}

// Equal distances are settled by object id, so the result does not hang on the order of the
// running colliders.
bool IsNearer(const Hit& a, const Hit& b) {
    return std::pair(a.Distance, a.Shape->Owner().Id()) < std::pair(b.Distance, b.Shape->Owner().Id());
}

Object* UnderPointer() {
    if (Ui::IsPointerOverUi()) return nullptr;
    std::vector<Camera*> cameras = Camera::Running();
    // The highest Order is asked first; cameras of equal Order keep their running order.
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::Order);
    for (const Camera* camera : cameras) {
        const auto hit =
            Raycast(camera->ScreenToRay(Input::PointerPosition()), Infinity, pressableLayers & camera->Sees);
        if (hit) return &hit->Shape->Owner();
        // A camera that clears the screen wipes what lower ones drew, so nothing behind it can be
        // pressed.
        if (camera->ClearsScreen) break;
    }
    return nullptr;
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SweepBox({.Center = ray.Origin}, ray.Direction, maxDistance, layers);
}

std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<Hit> hits;
    ForEachHit({.Center = ray.Origin}, ray.Direction, maxDistance, layers,
               [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::optional<Hit> SweepBox(const OrientedBox& box, Vec3 direction, float maxDistance, LayerMask layers) {
    std::optional<Hit> nearest;
    ForEachHit(box, direction, maxDistance, layers, [&](const Hit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<Ref<Collider>> Overlap(const OrientedBox& box, LayerMask layers) {
    std::vector<Ref<Collider>> inside;
    for (Collider* collider : Collider::Running()) {
        // Meshes take part here as the box around them.
        if (IsOn(*collider, layers) && tolltown::Overlap({box}, collider->WorldSolid())) inside.emplace_back(collider);
    }
    // Colliders of the same object keep their order among themselves.
    std::ranges::stable_sort(inside, {}, [](const Ref<Collider>& collider) { return collider->Owner().Id(); });
    return inside;
}

void SetLayersMeet(int a, int b, bool meet) {
    TriggerWorld::Current().SetLayersMeet(a, b, meet);
}

void SetPressableLayers(LayerMask layers) {
    pressableLayers = layers;
}

void DispatchPresses() {
    // Pressing on nothing stores null, which also forgets an earlier target. If the target is
    // destroyed during the press, the Ref reads as none and no drag or release follows.
    if (Input::PointerDown()) pressed = UnderPointer();
    if (!pressed) return;
    if (Input::PointerDown()) {
        pressed->Send([](Component& component) { component.OnPress(); });
    } else if (Input::PointerHeld()) {
        pressed->Send([](Component& component) { component.OnPressDrag(); });
    } else {
        // The target is cleared before the message goes out, so a handler that throws does not
        // leave the press in force.
        std::exchange(pressed, nullptr)->Send([](Component& component) { component.OnPressRelease(); });
    }
}

void Step() {
    Dynamics::Step();
    TriggerWorld::Current().Step();
}

void Reset() {
    Dynamics::Reset();
    TriggerWorld::Reset();
    pressableLayers = AllLayers;
}

}  // namespace tolltown::Physics

// Questions to the world of colliders. They see this frame's changes, and skip a collider that they start in.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"

namespace tolltown {

struct Hit {
    Ref<Collider> Shape;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

namespace Physics {

/// The nearest hit; triggers count.
std::optional<Hit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask layers = AllLayers);
std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                            LayerMask layers = AllLayers);  ///< Nearest first.
std::optional<Hit> SweepBox(const OrientedBox& box, Vec3 direction, float maxDistance = Infinity,
                            LayerMask layers = AllLayers);
std::vector<Ref<Collider>> Overlap(const OrientedBox& box, LayerMask layers = AllLayers);  ///< By object id.

/// The layer matrix. At first every layer meets every layer.
void SetLayersMeet(int a, int b, bool meet);

/// The layers whose colliders take presses (Component::OnPress); at first all. A press on the UI reaches none.
void SetPressableLayers(LayerMask layers);

/// For the frame loop.
void DispatchPresses();
void Step();
void Reset();

}  // namespace Physics
}  // namespace tolltown

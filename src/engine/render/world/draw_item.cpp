/*
 * Builds the list of what a frame may draw, from the running mesh renderers and from each particle
 * of the running particle systems. Both go through `add`, which drops what cannot show and
 * measures the rest. Items point at their mesh references instead of copying them, so those must
 * outlive the list.
 */
#include "engine/render/world/draw_item.h"

#include "engine/render/particles.h"

namespace tolltown {

DrawItem DrawItem::SimplifiedBelow(float leastDetail) const {
    DrawItem item = *this;
    if (Detail < leastDetail && (*Shape)->Simplified) item.Shape = &(*Shape)->Simplified;
    return item;
}

void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) {
    const Vec3 eye = camera.Owner().Position();
    const Vec3 forward = camera.Owner().Forward();
    const float pixelsAtOne = camera.PixelsPerUnit(1);
    auto sees = [&](const Component& component) { return camera.Sees & MaskOf(component.Owner().Layer); };
    auto add = [&](const MeshRef& shape, const Mat4& matrix, const Material& look) {
        // Its sign tells whether the matrix mirrors, as a scale of (-1, 1, 1) does, and a matrix
        // with broken numbers gives a volume that is not finite.
        const float volume = glm::determinant(glm::mat3(matrix));
        if (!shape || shape->Indices.empty() || look.Paint.A <= 0 || !std::isfinite(volume)) return;
        const Bounds extent = shape->Extent.Transformed(matrix);
        const float depth = glm::dot(extent.Center() - eye, forward);
        // Clamping to the near plane avoids a division by zero or a negative size for items beside
        // or behind the camera.
        const float pixels = camera.Orthographic ? pixelsAtOne : pixelsAtOne / std::max(depth, camera.Near);
        // The length of the first column stands for the whole scale: 100 pixels at distance 1, a
        // depth of 5 and a scale of 2 give a detail of 40.
        items.push_back({&shape, matrix, extent, look, depth, pixels * glm::length(Vec3(matrix[0])), volume < 0});
    };

    items.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (sees(*renderer)) add(renderer->Shape, renderer->Owner().Matrix(), renderer->Look);
    }
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        if (!sees(*system)) continue;
        for (const Particle& particle : system->Particles()) {
            add(system->Shape(), system->MatrixOf(particle),
                {.Paint = system->ColorOf(particle), .CastsShadow = false});
        }
    }
}

}  // namespace tolltown

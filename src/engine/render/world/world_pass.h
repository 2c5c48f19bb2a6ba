#pragma once

#include "engine/render/world/shadow_map.h"
#include "engine/render/world/world_target.h"

namespace tolltown {

/// Draws the meshes and particles that one camera sees: shadows, then opaque, transparent and on-top items.
class WorldPass {
public:
    WorldPass();

    void Draw(const Camera& camera, const WorldTarget& target, bool clearColor, FrameStats& stats);

private:
    Bounds SortVisible(const Camera& camera);  // Gives the box around them.
    void SetUniforms(const MeshShader& shader, const Camera& camera, float near) const;
    void DrawVisible(const MeshShader& shader, const Frustum& view, FrameStats& stats);

    MeshShader _plain;
    MeshShader _shadowed;
    MeshDrawer _drawer;
    ShadowMap _shadows;
    std::vector<DrawItem> _items;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    std::vector<DrawItem> _onTop;
};

}  // namespace tolltown

#pragma once

#include <optional>

#include "engine/render/world/mesh_drawer.h"

namespace tolltown {

/// The depth of the world as the sun sees it, fitted around what a camera sees.
///
/// Large meshes are scenery and seldom change, so their depth is kept from frame to frame, and only the small ones are
/// drawn anew over a copy of it.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the casters among `items` that can darken the space between the points of `seen`. `size` is the longer
    /// side of the map. Leaves another framebuffer bound.
    void Draw(const Camera& camera, std::span<const Vec3> seen, std::span<const DrawItem> items, int size,
              MeshDrawer& drawer, FrameStats& stats);

    GLuint Texture() const { return _layers->Whole.Depth; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    float TexelWidth() const { return _texelWidth; }  ///< In the world.

private:
    struct Layer {
        explicit Layer(glm::ivec2 size);

        GlTexture Depth;
        GlFramebuffer Target;
    };

    struct Layers {
        explicit Layers(glm::ivec2 size) : Size(size), Scenery(size), Whole(size) {}

        glm::ivec2 Size;
        Layer Scenery;
        Layer Whole;
    };

    /// What decides how one piece of scenery looks in the map.
    struct Imprint {
        MeshRef Shape;
        Mat4 Matrix;
        float CutOffHeight;

        bool operator==(const Imprint&) const = default;
    };

    void Fit(const Camera& camera, std::span<const Vec3> seen);
    void SortCasters(std::span<const DrawItem> items);
    bool TakeImprints();  // True when the scenery differs from what its layer holds.

    MeshShader _shader;
    std::optional<Layers> _layers;
    Mat4 _viewProjection;
    float _texelWidth = 0;
    std::vector<DrawItem> _scenery;
    std::vector<DrawItem> _movers;
    std::vector<Imprint> _imprints;
};

}  // namespace tolltown

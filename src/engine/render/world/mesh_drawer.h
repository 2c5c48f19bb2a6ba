#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "engine/render/frustum.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/render/world/draw_item.h"
#include "engine/render/world/gl_name.h"

namespace tolltown {

/// A shader for MeshDrawer, built twice: discarding pixels is slow, so only items with a cut-off pay for it.
///
/// The vertex source finds `position`, `normal`, `color`, `paint`, `glow`, `lit`, `Model()` and `Place()`, which gives
/// the world position and must be called. The fragment source must call `CutOff()`.
class MeshShader {
public:
    MeshShader(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    /// Calls `set` with each of the two programs in use.
    void SetUniforms(const std::function<void(const GlProgram&)>& set) const;
    void Use(float cutOffHeight) const;

private:
    GlProgram _whole;
    GlProgram _cut;
};

/// Keeps meshes on the GPU for as long as they live, and draws neighbouring items that share one in a single call.
/// Every ten thousand triangles or so it hands what it has drawn over to the driver.
class MeshDrawer {
public:
    /// Orders items whose order is free into the fewest calls. Higher ones come first: they hide the ground, which
    /// then need not be shaded.
    static void Group(std::vector<DrawItem>& items);

    /// Leaves out the parts of a lone mesh that lie outside `seen`, when given.
    void Draw(std::span<const DrawItem> items, const MeshShader& shader, FrameStats& stats,
              const Frustum* seen = nullptr);

    /// Call before each frame: a new mesh may have the address of a dead one.
    void ReleaseDeadMeshes();

private:
    struct Instance {
        std::array<Vec4, 3> Rows;
        Color Paint;
        Color Glow;
        float Lit;
    };

    struct GpuMesh {
        explicit GpuMesh(const MeshRef& mesh);

        std::weak_ptr<const Mesh> Source;
        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices;
    };

    /// The runs of `item`'s indices to draw, as (first, count).
    std::span<const std::pair<std::uint32_t, std::uint32_t>> RunsOf(const DrawItem& item, const Frustum* seen);
    void Upload(std::span<const DrawItem> items);
    void Bind(const MeshRef& mesh, std::size_t firstInstance);

    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::vector<Instance> _instances;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _runs;
    GlBuffer _instanceBuffer;
    int _sinceHandOver = 0;  // Triangles.
};

}  // namespace tolltown

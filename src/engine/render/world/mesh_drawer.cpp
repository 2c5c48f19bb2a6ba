/*
 * Draws lists of meshes by instancing: neighbours with the same mesh, cut-off and mirroring go out
 * together. Draw uploads the data of all items at once, then finds each batch, chooses its index
 * runs and program, and points the instance attributes at its first item. It keeps the order it is
 * given, so it is Group that brings equal items together. Meshes are uploaded on first use and
 * stay until ReleaseDeadMeshes finds their source gone.
 */
#include "engine/render/world/mesh_drawer.h"

#include <cstddef>
#include <tuple>

#include <fmt/format.h>

namespace tolltown {
namespace {

// Without a GPU the rasteriser's threads start on a framebuffer's triangles only once they are handed over, and the
// main thread sets up the rest of the world meanwhile. Each hand-over costs the main thread a little.
constexpr int HandOverTriangles = 10'000;

// These must match the locations in VertexPrelude. The matrix `rows` takes three of them, 3 to 5,
// which is why the paint follows at 6.
enum Attribute : GLuint { AtPosition, AtNormal, AtColor, AtRow0, AtPaint = AtRow0 + 3, AtGlow, AtLit, AttributeCount };

// Each column of `rows` holds one row of the model matrix. A vector on the left is multiplied with
// each column in turn, so Place() gets the world position without a transpose.
constexpr std::string_view VertexPrelude = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 paint;
layout(location = 7) in vec4 glow;
layout(location = 8) in float lit;
#ifdef CUT_OFF
out float height;
#endif

mat3 Model() { return transpose(mat3(rows)); }
vec3 Place() {
    vec3 world = vec4(position, 1.0) * rows;
#ifdef CUT_OFF
    height = world.y;
#endif
    return world;
}
)";

constexpr std::string_view FragmentPrelude = R"(
#ifdef CUT_OFF
uniform float cutOffHeight;
in float height;
void CutOff() { if (height > cutOffHeight) discard; }
#else
void CutOff() {}
#endif
)";

GlProgram Link(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    return {fmt::format("{}{}", VertexPrelude, vertex), fmt::format("{}{}", FragmentPrelude, fragment), defines};
}

// `offset` counts bytes into whichever buffer is bound to GL_ARRAY_BUFFER at the time of the call.
void Point(GLuint attribute, int floats, std::size_t stride, std::size_t offset) {
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
}

/// Items that agree in this can share a call.
auto BatchOf(const DrawItem& item) {
    // The cut-off is a uniform and mirroring changes the front face, and neither can vary within a
    // call.
    return std::tuple(item.Identity(), item.Look.CutOffHeight, item.Mirrored);
}

}  // namespace

MeshShader::MeshShader(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _whole(Link(vertex, fragment, defines)),
      _cut(Link(vertex, fragment, fmt::format("#define CUT_OFF\n{}", defines))) {}

void MeshShader::SetUniforms(const std::function<void(const GlProgram&)>& set) const {
    // Uniform values belong to a single program, and setting one affects the program in use.
    for (const GlProgram* program : {&_whole, &_cut}) {
        program->Use();
        set(*program);
    }
}

void MeshShader::Use(float cutOffHeight) const {
    if (cutOffHeight == Infinity) return _whole.Use();
    _cut.Use();
    glUniform1f(_cut.Uniform("cutOffHeight"), cutOffHeight);
}

MeshDrawer::GpuMesh::GpuMesh(const MeshRef& mesh) : Source(mesh) {
    // Bound before the buffers are filled, because the vertex array also records which index
    // buffer is bound.
    glBindVertexArray(Layout);
    Fill(GL_ARRAY_BUFFER, Vertices, mesh->Vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, Indices, mesh->Indices, GL_STATIC_DRAW);
    Point(AtPosition, 3, sizeof(Vertex), offsetof(Vertex, Position));
    Point(AtNormal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    // Normalised, so that a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(AtColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, Rgba)));
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // From AtRow0 on, attributes advance once per instance instead of once per vertex. Their
        // pointers are left to Bind, as they differ from batch to batch.
        glVertexAttribDivisor(attribute, attribute >= AtRow0 ? 1 : 0);
    }
}

void MeshDrawer::Group(std::vector<DrawItem>& items) {
    // The height is that of the mesh itself, not of the item in the world, so copies of one mesh
    // stay together. It is negated to put a top of 5 before a top of 0.
    std::ranges::sort(items, {},
                      [](const DrawItem& item) { return std::pair(-item.Identity()->Extent.Max.y, BatchOf(item)); });
}

void MeshDrawer::Draw(std::span<const DrawItem> items, const MeshShader& shader, FrameStats& stats,
                      const Frustum* seen) {
    if (items.empty()) return;
    Upload(items);
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        while (end < items.size() && BatchOf(items[end]) == BatchOf(item)) ++end;
        const auto copies = GLsizei(end - first);
        // All copies in a call share the same index runs, so parts can be left out only when there
        // is a single copy.
        const auto runs = RunsOf(item, copies == 1 ? seen : nullptr);
        if (runs.empty()) continue;

        shader.Use(item.Look.CutOffHeight);
        Bind(*item.Shape, first);
        // Mirroring reverses the winding of the triangles, and without this the wrong side would
        // count as the front.
        glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
        for (const auto& [start, count] : runs) {
            const auto offset = reinterpret_cast<const void*>(std::size_t{start} * sizeof(std::uint32_t));
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, offset, copies);
            ++stats.DrawCalls;
            stats.Triangles += int(count / 3) * copies;
            _sinceHandOver += int(count / 3) * copies;
            // The count carries over from one call of Draw to the next, so many short lists also
            // add up to a hand-over.
            if (_sinceHandOver >= HandOverTriangles) {
                glFlush();
                _sinceHandOver = 0;
            }
        }
    }
    // Otherwise an index buffer bound later would be recorded in the last mesh's vertex array.
    glBindVertexArray(0);
}

// The result looks into `_runs` and holds only until the next call. It is empty when no part of
// the mesh touches `seen`.
std::span<const std::pair<std::uint32_t, std::uint32_t>> MeshDrawer::RunsOf(const DrawItem& item, const Frustum* seen) {
    _runs.clear();
    const Mesh& mesh = *item.Identity();
    if (!seen || mesh.Parts.empty()) {
        _runs.emplace_back(0, std::uint32_t(mesh.Indices.size()));
        return _runs;
    }
    for (const MeshPart& part : mesh.Parts) {
        if (!seen->Touches(part.Extent.Transformed(item.Matrix))) continue;
        // Parts that follow each other in the index buffer merge into one call: a run of (0, 30)
        // and a part of 12 indices from 30 become (0, 42).
        if (!_runs.empty() && _runs.back().first + _runs.back().second == part.FirstIndex) {
            _runs.back().second += part.IndexCount;
        } else {
            _runs.emplace_back(part.FirstIndex, part.IndexCount);
        }
    }
    return _runs;
}

void MeshDrawer::Upload(std::span<const DrawItem> items) {
    _instances.clear();
    for (const DrawItem& item : items) {
        // GLM stores columns, so the transpose makes the rows addressable. The fourth, (0, 0, 0,
        // 1) for a placed mesh, is not sent.
        const Mat4 rows = glm::transpose(item.Matrix);
        _instances.push_back({{rows[0], rows[1], rows[2]}, item.Look.Paint, item.Look.Glow, float(item.Look.Lit)});
    }
    Fill(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

void MeshDrawer::Bind(const MeshRef& mesh, std::size_t firstInstance) {
    // A mesh seen for the first time is uploaded here, which binds its own vertex buffer, so the
    // instance buffer can be bound only afterwards.
    glBindVertexArray(_meshes.try_emplace(mesh.get(), mesh).first->second.Layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The draw call has no argument for a first instance, so the pointers move instead: a batch
    // that begins at item 5 starts 5 * sizeof(Instance) bytes in.
    const std::size_t start = firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) Point(AtRow0 + row, 4, sizeof(Instance), start + row * sizeof(Vec4));
    Point(AtPaint, 4, sizeof(Instance), start + offsetof(Instance, Paint));
    Point(AtGlow, 4, sizeof(Instance), start + offsetof(Instance, Glow));
    Point(AtLit, 1, sizeof(Instance), start + offsetof(Instance, Lit));
}

void MeshDrawer::ReleaseDeadMeshes() {
    // The source is held weakly, so this cache does not keep a mesh alive, and erasing an entry
    // also deletes its buffers.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.expired(); });
}

}  // namespace tolltown

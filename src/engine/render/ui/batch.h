#pragma once

#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/placement.h"

namespace tolltown {

/// Collects the UI's triangles and draws them in few calls.
///
/// Edges are smoothed by thin see-through strips rather than in a shader, because without a GPU it is the work per
/// pixel that costs. For the same reason large plain shapes go through a shader that reads no texture.
class UiBatch {
public:
    static constexpr GLuint NoTexture = 0;
    using Index = std::uint32_t;

    UiBatch();
    ~UiBatch();

    /// What follows belongs to `placed`, and is painted with a premultiplied texture or none.
    void Begin(const Ui::PlacedGraphic& placed, GLuint texture);

    /// `point` is in the graphic's own units.
    Index AddVertex(Vec2 point, Color color, Vec2 uv);
    void AddTriangle(Index a, Index b, Index c) { _indices.insert(_indices.end(), {a, b, c}); }
    void AddQuad(const Rect& area, Color color, const Rect& uv);

    void Clear();
    void Draw(FrameStats& stats);

private:
    struct UiVertex {
        Vec3 Pixel;  // x, y and w.
        Vec3 UvAndGrey;
        std::array<std::uint8_t, 4> Rgba;
    };

    /// Triangles that go in one call.
    struct Run {
        GLuint Texture;
        Rect Clip;
        std::size_t FirstIndex;
    };

    GlProgram _plain;
    GlProgram _textured;
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
    std::vector<UiVertex> _vertices;
    std::vector<Index> _indices;
    std::vector<Run> _runs;
    Ui::PlacedGraphic _placed;
};

}  // namespace tolltown

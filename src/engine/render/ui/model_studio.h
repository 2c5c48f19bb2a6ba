#pragma once

#include <map>
#include <tuple>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/render/ui/gl_objects.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Takes the pictures that model views show. A still model is drawn once, and its picture is kept while in use.
class ModelStudio {
public:
    ModelStudio();
    ~ModelStudio();

    /// A premultiplied texture, the bottom row first. The framebuffer and the viewport are left as they were.
    GLuint Portrait(const ModelView& view, Vec2 pixels, FrameStats& stats);

    /// Forgets the pictures that were not asked for in a while.
    void EndFrame();

private:
    struct Shot {
        explicit Shot(glm::ivec2 size) : Texture(size) {}

        UiTexture Texture;
        std::optional<float> Yaw;
        int IdleFrames = 0;
    };

    // The mesh, the size, and the view's yaw, pitch and spin.
    using ShotKey = std::tuple<MeshRef, int, int, float, float, float>;

    void Shoot(const ModelView& view, const Shot& shot, glm::ivec2 size);
    void DrawMesh(const Mesh& mesh);

    GlProgram _program;
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
    glm::ivec2 _depthSize;
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
    std::map<ShotKey, Shot> _shots;
};

}  // namespace tolltown

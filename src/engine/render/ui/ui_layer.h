#pragma once

#include "engine/core/math.h"
#include "engine/render/gl_program.h"
#include "engine/render/world/gl_name.h"

namespace tolltown {

struct FrameStats;

/// A clear picture of the window's size that the UI is drawn into, and then laid over the world. Without a GPU the
/// world's pixels are drawn by the rasteriser's threads after the main thread has handed them over: drawn straight
/// into the window the UI would have to wait for them, and drawn here its triangles are set up in the meantime.
class UiLayer {
public:
    UiLayer();

    /// Binds the layer, cleared, and sets the viewport to it.
    void Begin(glm::ivec2 size);

    /// Blends the layer over the bound framebuffer, which must be of the same size.
    void DrawOver(FrameStats& stats) const;

private:
    glm::ivec2 _size{};
    GlTexture _picture;
    GlFramebuffer _target;
    GlVertexArray _noVertices;
    GlProgram _over;
};

}  // namespace tolltown

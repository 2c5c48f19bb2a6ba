#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace tolltown {

/// What the picture may cost. The game sets it; the renderer reads it each frame.
struct RenderQuality {
    int Samples = 4;           ///< Multisampling; 0 for none.
    int ShadowMapSize = 2048;  ///< 0 for no shadows.
    float RenderScale = 1;     ///< Of the world; the UI is always sharp.

    static RenderQuality& Current();
};

struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the scene's cameras and then its screen canvases. It only reads the scene, which runs the same without it.
/// It needs a current OpenGL ES 3.0 context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window's framebuffer, at Device::ScreenSize().
    FrameStats Draw();

    /// What the last Draw() left there.
    Picture ReadPixels() const;

    /// Waits until the last Draw() is done, for measuring what it costs.
    static void Finish();

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace tolltown

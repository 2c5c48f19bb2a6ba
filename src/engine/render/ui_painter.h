#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace tolltown {

class Camera;

/// The renderer's UI pass. It draws into whichever framebuffer and viewport are bound, and sets all other state that
/// it needs.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// The world canvases that `camera` sees, far ones first, over the world.
    void DrawWorld(const Camera& camera, FrameStats& stats);
    void DrawScreen(FrameStats& stats);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace tolltown

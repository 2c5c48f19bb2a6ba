#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/world/gl_name.h"

namespace tolltown {

/// The framebuffer in which the world is drawn, at its own size and with its own multisampling.
class WorldTarget {
public:
    WorldTarget(glm::ivec2 size, int samples);

    bool Is(glm::ivec2 size, int samples) const { return size == _size && samples == _samples; }

    /// Also sets the viewport.
    void Bind() const;

    /// Stretches the picture over the window's framebuffer.
    void CopyToWindow(glm::ivec2 windowSize);

private:
    glm::ivec2 _size;
    int _samples;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _drawn;
    GlRenderbuffer _resolvedColor;
    GlFramebuffer _resolved;
    std::optional<bool> _resolvesIntoWindow;  // Unknown until tried.
};

}  // namespace tolltown

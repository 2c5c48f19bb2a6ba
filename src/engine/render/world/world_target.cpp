#include "engine/render/world/world_target.h"

namespace tolltown {
namespace {

void Attach(GLuint framebuffer, GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int granted = std::clamp(samples, 0, mostSamples);
    Attach(_drawn, GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size, granted);
    Attach(_drawn, GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, granted);
    if (samples > 0) Attach(_resolved, GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGBA8, size, 0);
}

void WorldTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, _size.x, _size.y);
}

void WorldTarget::CopyToWindow(glm::ivec2 windowSize) const {
    // Samples can only be resolved into a buffer of the same size and format, which the window's need not be.
    if (_samples > 0) Copy(_drawn, _size, _resolved, _size);
    Copy(_samples > 0 ? _resolved : _drawn, _size, 0, windowSize);
}

}  // namespace tolltown

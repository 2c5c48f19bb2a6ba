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

/// The window's format where it is one that samples can be resolved into. Its alpha shows nowhere.
GLenum WindowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int granted = std::clamp(samples, 0, mostSamples);
    const GLenum color = WindowColorFormat();
    Attach(_drawn, GL_COLOR_ATTACHMENT0, _color, color, size, granted);
    Attach(_drawn, GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, granted);
    if (samples > 0) Attach(_resolved, GL_COLOR_ATTACHMENT0, _resolvedColor, color, size, 0);
}

void WorldTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, _size.x, _size.y);
}

void WorldTarget::CopyToWindow(glm::ivec2 windowSize) {
    // Samples can only be resolved into a buffer of the same size and format. The window's may be one, which spares a
    // pass over every pixel; the first try tells.
    if (_samples > 0 && windowSize == _size && _resolvesIntoWindow.value_or(true)) {
        const bool trying = !_resolvesIntoWindow;
        if (trying) {
            while (glGetError() != GL_NO_ERROR) {
            }
        }
        Copy(_drawn, _size, 0, windowSize);
        if (trying) _resolvesIntoWindow = glGetError() == GL_NO_ERROR;
        if (*_resolvesIntoWindow) return;
    }
    if (_samples > 0) Copy(_drawn, _size, _resolved, _size);
    Copy(_samples > 0 ? _resolved : _drawn, _size, 0, windowSize);
}

}  // namespace tolltown

/*
 * Keeps a texture for the UI to be drawn into, and blends it over the bound framebuffer with a
 * single triangle. Begin has to come before the UI is drawn, as it sizes, binds and clears the
 * texture. DrawOver then reads exactly one texel for each pixel, without filtering.
 */
#include "engine/render/ui/ui_layer.h"

#include "engine/render/renderer.h"

namespace tolltown {
namespace {

// One triangle that covers the whole viewport, made from the vertex number alone.
constexpr std::string_view VertexShader = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// The layer holds colours multiplied by their alpha, as the UI draws them.
constexpr std::string_view OverShader = R"(
uniform sampler2D layer;
out vec4 color;

void main() {
    color = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
})";

}  // namespace

UiLayer::UiLayer() : _over(VertexShader, OverShader) {}

void UiLayer::Begin(glm::ivec2 size) {
    // The size starts at zero, so the first call with a real size creates the storage.
    if (size != _size) {
        _size = size;
        glBindTexture(GL_TEXTURE_2D, _picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There are no mipmaps, and the default minifying filter would need them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, size.x, size.y);
    // A scissor box left on would confine the clear to its inside.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void UiLayer::DrawOver(FrameStats& stats) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The colours are already multiplied: half-transparent red is stored as (0.5, 0, 0, 0.5) and
    // is added to half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    _over.Use();
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    ++stats.DrawCalls;
    ++stats.Triangles;
}

}  // namespace tolltown

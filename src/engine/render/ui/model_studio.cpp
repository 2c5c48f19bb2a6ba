/*
 * Draws meshes into textures of their own and keeps these by mesh, size and pose. Portrait() finds
 * or makes the shot and draws it again only when its yaw has changed, so a spinning model reuses
 * one texture. EndFrame() ages the shots and drops those that have gone unused. The shots share
 * one framebuffer and one depth buffer, which Shoot() points at the texture in hand.
 */
#include "engine/render/ui/model_studio.h"

#include "engine/scene/time.h"
#include "engine/ui/placement.h"

namespace tolltown {
namespace {

constexpr float Oversampling = 2;  // Smooths the edges when the picture is shown.
constexpr float LargestSide = 2048;
constexpr float Coverage = 0.96f;
constexpr int FramesToKeep = 120;

// Normals are turned by the yaw but not tilted by the pitch, so the light stays with the upright
// model. `flat` gives a triangle the colour of its last vertex, without blending across the face.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 rgba;
uniform mat4 toPicture;
uniform mat3 turn;
flat out vec4 paint;

const vec3 ToLamp = normalize(vec3(-0.5, 0.8, -0.45));
const vec3 Lamp = vec3(0.48, 0.43, 0.33);
const vec3 Ambient = vec3(0.64, 0.68, 0.77);

void main() {
    gl_Position = toPicture * vec4(position, 1.0);
    paint = vec4(rgba.rgb * (Ambient + Lamp * max(dot(turn * normal, ToLamp), 0.0)), 1.0);
})";

constexpr std::string_view FragmentShader = R"(
flat in vec4 paint;
out vec4 color;

void main() {
    color = paint;
})";

/// What the mesh takes up as the viewer sees it: in this pose, or in any while it spins.
Bounds Outline(const Mesh& mesh, Quat turn, Quat tilt, bool spins) {
    Bounds seen;
    for (const Vertex& vertex : mesh.Vertices) {
        Vec3 point = vertex.Position - mesh.Extent.Center();
        if (!spins) {
            seen.Include(tilt * (turn * point));
            continue;
        }
        float radius = std::hypot(point.x, point.z);
        // A spinning vertex sweeps a circle. The tilt is about the x axis, so these four points
        // reach its extremes on the screen and in depth, and the model keeps its size while it
        // turns.
        for (Vec3 side : {AxisX, -AxisX, AxisZ, -AxisZ}) seen.Include(tilt * (side * radius + AxisY * point.y));
    }
    return seen;
}

Mat4 ToPicture(const ModelView& view, Quat turn, Vec2 size) {
    constexpr float Thinnest = 1e-3f;
    const Mesh& mesh = *view.Shape;
    Quat tilt = Euler(-view.Pitch, 0, 0);
    Bounds seen = Outline(mesh, turn, tilt, view.SpinSpeed != 0);
    // A flat mesh has no extent along some axis, and the divisions below need one.
    Vec3 extent = glm::max(seen.Size(), Thinnest);
    float pixelsPerUnit = Coverage * std::min(size.x / extent.x, size.y / extent.y);
    // Clip space is 2 wide. An extent of 2 by 1 in a 200 by 200 picture gets 0.96 * 100 = 96
    // pixels per unit and an x scale of 0.96, so it fills 1.92 of the 2. The depth is squeezed to
    // a length of 1 around 0, within the clipping range.
    Vec3 scale(2 * pixelsPerUnit / size, 1 / extent.z);
    return Ui::Compose(-seen.Center() * scale, NoRotation, scale) *
           Ui::Compose(tilt * turn * -mesh.Extent.Center(), tilt * turn, Vec3(1));
}

}  // namespace

ModelStudio::ModelStudio() : _program(VertexShader, FragmentShader) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_depth);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    DescribeVertex(sizeof(Vertex), offsetof(Vertex, Position), offsetof(Vertex, Normal), offsetof(Vertex, Rgba));
    glBindVertexArray(0);
}

ModelStudio::~ModelStudio() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteFramebuffers(1, &_framebuffer);
}

GLuint ModelStudio::Portrait(const ModelView& view, Vec2 pixels, FrameStats& stats) {
    // 300 by 100 pixels are doubled to 600 by 200, while 2000 by 500 are only enlarged to 2048 by
    // 512. A side has at least one texel.
    glm::ivec2 size =
        glm::max(glm::round(pixels * std::min(Oversampling, LargestSide / std::max(pixels.x, pixels.y))), 1.0f);
    ShotKey key{view.Shape, size.x, size.y, view.Yaw, view.Pitch, view.SpinSpeed};
    Shot& shot = _shots.try_emplace(key, size).first->second;
    shot.IdleFrames = 0;
    // The spin is wrapped to one turn before it is narrowed to a float, so the angle stays fine
    // however long the clock has run.
    float yaw = view.Yaw + static_cast<float>(std::fmod(view.SpinSpeed * Time::UnscaledNow(), 360));
    // A new shot has no yaw, which differs from any number, so it is always drawn. The yaw is
    // stored first because Shoot() reads it from the shot.
    if (std::exchange(shot.Yaw, yaw) != yaw) {
        Shoot(view, shot, size);
        ++stats.DrawCalls;
        stats.Triangles += static_cast<int>(view.Shape->Indices.size() / 3);
    }
    return shot.Texture.Id();
}

void ModelStudio::EndFrame() {
    // Portrait() sets the count back to 0, so a shot goes at the 121st EndFrame() after its last
    // use. Its texture is deleted with it, so the id must not be kept longer.
    for (auto& [key, shot] : _shots) ++shot.IdleFrames;
    std::erase_if(_shots, [](const auto& entry) { return entry.second.IdleFrames > FramesToKeep; });
}

void ModelStudio::Shoot(const ModelView& view, const Shot& shot, glm::ivec2 size) {
    // Portraits are taken while another framebuffer is being drawn to. Its binding and viewport
    // are put back at the end; the other GL state changed here is not.
    GLint framebuffer = 0;
    glm::ivec4 viewport;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, &viewport.x);

    // The depth buffer is allocated anew only when the size differs from the previous shot's.
    if (std::exchange(_depthSize, size) != size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shot.Texture.Id(), 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    glViewport(0, 0, size.x, size.y);

    Quat turn = Euler(0, *shot.Yaw, 0);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("toPicture"), 1, GL_FALSE, &ToPicture(view, turn, size)[0].x);
    glUniformMatrix3fv(_program.Uniform("turn"), 1, GL_FALSE, &glm::mat3_cast(turn)[0].x);
    DrawMesh(*view.Shape);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void ModelStudio::DrawMesh(const Mesh& mesh) {
    // Scissoring and the depth mask affect glClear() too, so they are set before it. The clear
    // alpha of 0 leaves the background see-through.
    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    Upload(GL_ARRAY_BUFFER, mesh.Vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.Indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace tolltown

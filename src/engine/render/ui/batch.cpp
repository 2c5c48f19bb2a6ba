/*
 * Gathers UI geometry and turns it into GL draw calls. Begin() sets the graphic that the following
 * AddVertex() calls use for their matrix, alpha and greying, and opens a new run when the texture
 * or the clip changes. Vertices and indices pile up in two arrays shared by the runs. Draw()
 * uploads both arrays once and then draws the runs in the order they were begun, so that later
 * graphics cover earlier ones. It leaves the arrays filled; Clear() empties them.
 */
#include "engine/render/ui/batch.h"

#include "engine/platform/device.h"
#include "engine/render/ui/gl_objects.h"

namespace tolltown {
namespace {

// `pixel` is homogeneous: its z holds w. With a screen 800 wide, x = 1200 and w = 2 give 1200 * 2
// / 800 - 2 = 1, which the division by w turns into 0.5, the place of pixel 600. The colour is
// premultiplied here to suit the blending in Draw().
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 pixel;
layout(location = 1) in vec3 uvAndGrey;
layout(location = 2) in vec4 rgba;
uniform vec2 screen;
out vec3 sampling;
out vec4 paint;

void main() {
    gl_Position = vec4(pixel.xy * 2.0 / screen - pixel.z, 0.0, pixel.z);
    sampling = uvAndGrey;
    paint = vec4(rgba.rgb * rgba.a, rgba.a);
})";

constexpr std::string_view PlainShader = R"(
in vec4 paint;
out vec4 color;

void main() {
    color = paint;
})";

// The grey of a premultiplied texel is itself premultiplied, so the alpha can stay as it is.
constexpr std::string_view TexturedShader = R"(
uniform sampler2D picture;
in vec3 sampling;
in vec4 paint;
out vec4 color;

void main() {
    vec4 texel = texture(picture, sampling.xy);
    color = paint * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), sampling.z), texel.a);
})";

constexpr float PictureGreying = 0.75f;

/// A cool grey, a little lighter than the colour was.
Color Greyed(Color color) {
    // The exponent below 1 lightens: 0.5 becomes about 0.55. The tinge is then about 0.05, and it
    // vanishes at black and at white, which stay neutral.
    float light = std::pow(0.3f * color.R + 0.55f * color.G + 0.15f * color.B, 0.85f);
    float tinge = light * (1 - light) * 0.2f;
    return {light - tinge, light - tinge / 3, light + tinge, color.A};
}

// Clips are in screen pixels, and the viewport may have another size. Rounding both edges, rather
// than an edge and a size, lets neighbouring clips meet without a gap.
void SetScissor(const Rect& clip, glm::ivec4 viewport) {
    Vec2 scale = Vec2(viewport.z, viewport.w) / Device::ScreenSize();
    glm::ivec2 min = glm::round(clip.Min * scale);
    glm::ivec2 max = glm::round(clip.Max * scale);
    glScissor(viewport.x + min.x, viewport.y + min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

UiBatch::UiBatch() : _plain(VertexShader, PlainShader), _textured(VertexShader, TexturedShader) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    // The vertex array records the buffer bound at this moment for each attribute, and also the
    // element buffer, so both must be bound before this.
    DescribeVertex(sizeof(UiVertex), offsetof(UiVertex, Pixel), offsetof(UiVertex, UvAndGrey),
                   offsetof(UiVertex, Rgba));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiBatch::Begin(const Ui::PlacedGraphic& placed, GLuint texture) {
    _placed = placed;
    // Only the last run may be continued: joining an earlier one would change what is painted over
    // what.
    bool continues = !_runs.empty() && _runs.back().Texture == texture && _runs.back().Clip.Min == placed.Clip.Min &&
                     _runs.back().Clip.Max == placed.Clip.Max;
    if (!continues) _runs.push_back({texture, placed.Clip, _indices.size()});
}

UiBatch::Index UiBatch::AddVertex(Vec2 point, Color color, Vec2 uv) {
    const Mat4& matrix = _placed.ToPixels;
    // The point lies in the plane z = 0, so matrix[2] has no part. The division by w is left to
    // the GPU, which keeps textures right in perspective.
    Vec4 pixel = matrix[0] * point.x + matrix[1] * point.y + matrix[3];
    color.A *= _placed.Alpha;
    _vertices.push_back({{pixel.x, pixel.y, pixel.w},
                         {uv, _placed.Grey ? PictureGreying : 0},
                         ToRgba(_placed.Grey ? Greyed(color) : color)});
    return static_cast<Index>(_vertices.size() - 1);
}

void UiBatch::AddQuad(const Rect& area, Color color, const Rect& uv) {
    Index first = AddVertex(area.Min, color, uv.Min);
    AddVertex({area.Min.x, area.Max.y}, color, {uv.Min.x, uv.Max.y});
    AddVertex(area.Max, color, uv.Max);
    AddVertex({area.Max.x, area.Min.y}, color, {uv.Max.x, uv.Min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void UiBatch::Draw(FrameStats& stats) {
    if (_indices.empty()) return;
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    // The array buffer binding is not part of the vertex array, so Upload() needs it bound again;
    // the element buffer comes with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    Upload(GL_ARRAY_BUFFER, _vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (const GlProgram* program : {&_plain, &_textured}) {
        program->Use();
        glUniform2f(program->Uniform("screen"), Device::ScreenSize().x, Device::ScreenSize().y);
    }

    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        // A run ends where the next begins. Runs starting at 0, 6 and 6 among 18 indices have 6, 0
        // and 12; the empty one comes from a Begin() that no triangle followed.
        std::size_t count = (i + 1 < _runs.size() ? _runs[i + 1].FirstIndex : _indices.size()) - run.FirstIndex;
        if (count == 0) continue;
        (run.Texture == NoTexture ? _plain : _textured).Use();
        glBindTexture(GL_TEXTURE_2D, run.Texture);
        SetScissor(run.Clip, viewport);
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, BufferOffset(run.FirstIndex * sizeof(Index)));
        ++stats.DrawCalls;
    }
    stats.Triangles += static_cast<int>(_indices.size() / 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace tolltown

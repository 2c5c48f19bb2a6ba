#include "engine/render/world/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/device.h"
#include "engine/render/frustum.h"

namespace tolltown {
namespace {

constexpr std::size_t SceneryIndices = 3 * 600;  // A mesh with more than this counts as scenery,
constexpr float SceneryWidth = 12;               // and so does a wider one.
constexpr float FullShadowDetail = 24;           // Pixels per unit from which a mesh casts its exact shadow.
constexpr float LeastCasterPixels = 16;          // The shadow of anything shorter on the screen would not be missed.
constexpr float LeastCasterAlpha = 0.5f;
constexpr float SizesPerDoubling = 4;
constexpr float GridCells = 16;
constexpr float SlopeBias = 1.5f;
constexpr float DepthBias = 4;

constexpr std::string_view VertexSource = R"(
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(Place(), 1.0); }
)";

constexpr std::string_view FragmentSource = "void main() { CutOff(); }";

/// A box around `wanted` that changes only in steps, and moves by whole texels. So shadows do not crawl while the
/// camera glides, and the scenery layer stays valid for a while.
Bounds Steadied(const Bounds& wanted) {
    const Vec3 least = glm::max(wanted.Size(), Vec3(1)) * (GridCells / (GridCells - 1));
    const Vec3 size = glm::exp2(glm::ceil(glm::log2(least) * SizesPerDoubling) / SizesPerDoubling);
    const Vec3 cell = size / GridCells;
    const Vec3 min = glm::floor(wanted.Min / cell) * cell;
    return {min, min + size};
}

/// Halved along the shorter side of a long window.
glm::ivec2 SizeForScreen(int longerSide) {
    constexpr float LongAspect = 1.4f;
    const Vec2 screen = Device::ScreenSize();
    return {screen.y > screen.x * LongAspect ? longerSide / 2 : longerSide,
            screen.x > screen.y * LongAspect ? longerSide / 2 : longerSide};
}

}  // namespace

ShadowMap::Layer::Layer(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, Depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth, 0);
}

ShadowMap::ShadowMap() : _shader(VertexSource, FragmentSource) {}

void ShadowMap::Draw(const Camera& camera, std::span<const Vec3> seen, std::span<const DrawItem> items, int size,
                     MeshDrawer& drawer, FrameStats& stats) {
    const glm::ivec2 texels = SizeForScreen(size);
    const bool resized = !_layers || _layers->Size != texels;
    if (resized) _layers.emplace(texels);
    const Mat4 before = _viewProjection;
    Fit(camera, seen);
    SortCasters(items);
    const Frustum reach(_viewProjection);

    glViewport(0, 0, texels.x, texels.y);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, DepthBias);
    _shader.SetUniforms([&](const GlProgram& program) {
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    });
    glBindFramebuffer(GL_FRAMEBUFFER, _layers->Scenery.Target);
    if (TakeImprints() || resized || before != _viewProjection) {
        glClear(GL_DEPTH_BUFFER_BIT);
        drawer.Draw(_scenery, _shader, stats, &reach);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _layers->Whole.Target);
    glBlitFramebuffer(0, 0, texels.x, texels.y, 0, 0, texels.x, texels.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    drawer.Draw(_movers, _shader, stats, &reach);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Fit(const Camera& camera, std::span<const Vec3> seen) {
    // The map's upright follows the screen's, so that little of it is wasted.
    const Vec3 sun = Normalized(camera.Light.SunDirection);
    const Vec3 upright = glm::cross(sun, camera.Owner().Right());
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(sun, upright)));

    Bounds wanted;
    for (Vec3 point : seen) wanted.Include(view * Vec4(point, 1));
    const Bounds box = Steadied(wanted);
    const float near = box.Min.z - box.Size().z;  // Casters stand between the sun and what is seen.
    _viewProjection = glm::ortho(box.Min.x, box.Max.x, box.Min.y, box.Max.y, near, box.Max.z) * view;
    const Vec2 texel = Vec2(box.Size()) / Vec2(_layers->Size);
    _texelWidth = std::max(texel.x, texel.y);
}

void ShadowMap::SortCasters(std::span<const DrawItem> items) {
    _scenery.clear();
    _movers.clear();
    const Frustum reach(_viewProjection);
    for (const DrawItem& item : items) {
        const Material& look = item.Look;
        if (!look.CastsShadow || look.OnTop || look.Paint.A < LeastCasterAlpha || !reach.Touches(item.Extent)) continue;
        const Mesh& mesh = *item.Identity();
        const Vec3 size = mesh.Extent.Size();
        if (mesh.Indices.size() > SceneryIndices || std::max(size.x, size.z) > SceneryWidth) {
            _scenery.push_back(item.SimplifiedBelow(DrawItem::FullDetail));
        } else if (glm::length(size) * item.Detail >= LeastCasterPixels) {
            _movers.push_back(item.SimplifiedBelow(FullShadowDetail));
        }
    }
    MeshDrawer::Group(_movers);
}

bool ShadowMap::TakeImprints() {
    // Items arrive in an order that shifts as others come and go.
    std::ranges::sort(_scenery, {}, [](const DrawItem& item) {
        return std::tuple(item.Identity(), item.Matrix[3].x, item.Matrix[3].z);
    });
    auto imprintOf = [](const DrawItem& item) { return Imprint{*item.Shape, item.Matrix, item.Look.CutOffHeight}; };
    if (std::ranges::equal(_scenery, _imprints, {}, imprintOf)) return false;
    _imprints.clear();
    std::ranges::transform(_scenery, std::back_inserter(_imprints), imprintOf);
    return true;
}

}  // namespace tolltown

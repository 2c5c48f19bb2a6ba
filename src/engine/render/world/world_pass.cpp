/*
 * Draws what one camera sees into a target. Each Draw refills the item list, culls and sorts it
 * into opaque, transparent and on-top lists, and gets back the box around the visible items. That
 * box decides the corners from which the shadows are fitted and the near plane is pushed out.
 * Shadows are drawn first, because the main shader needs their texture and matrix; then the target
 * is bound and cleared, and the three lists are drawn in turn. The lists are members that are
 * cleared and refilled, so nothing in them carries over to the next camera.
 */
#include "engine/render/world/world_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/device.h"
#include "engine/render/frustum.h"

namespace tolltown {
namespace {

constexpr float ShadeBrightness = 0.92f;  // Of the ambient colour.
constexpr float SunWhiteness = 0.65f;     // Keeps sunlit ground close to its authored colour.
constexpr float SunBrightness = 1.025f;
constexpr float LowestSun = 0.3f;
constexpr float ShadowLiftTexels = 1.2f;
constexpr float NearMargin = 0.9f;
constexpr float HeightStep = 8;  // Heights are rounded to this, so that a bouncing coin does not refit the shadows.

// Light is worked out per vertex: faces are flat, and without a GPU every instruction per pixel counts.
constexpr std::string_view VertexSource = R"(
uniform mat4 viewProjection;
uniform vec3 towardSun;  // Scaled so that level ground gets 1.
uniform vec3 sunlight;
uniform vec3 shade;
out vec4 litColor;
#ifdef SHADOWS
uniform mat4 sunViewProjection;
uniform float shadowLift;
out vec4 shadowPlace;  // In w, how much light a shadow takes.
#endif

void main() {
    vec3 world = Place();
    gl_Position = viewProjection * vec4(world, 1.0);

    mat3 model = Model();
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    vec3 facing = normalize(model * (normal / max(squaredScale, 1e-12)));
    float sun = clamp(dot(facing, towardSun), 0.0, 1.2);
    sun *= 1.35 - 0.35 * sun;  // Grazing light counts for more than in nature, which keeps walls bright.

    // Walls catch warm light from the ground, and differ a little even in the shade, so that their edges show.
    vec3 bounce = vec3(0.09, 0.04, -0.03) * (1.0 - abs(facing.y)) + 0.04 * facing.z * (1.0 - sun);
    vec3 light = mix(vec3(1.0), mix(shade, sunlight, sun) + bounce, lit);
    vec4 surface = color * paint;
    litColor = vec4(mix(surface.rgb * light, glow.rgb, glow.a), surface.a);
#ifdef SHADOWS
    vec4 fromSun = sunViewProjection * vec4(world + facing * shadowLift, 1.0);
    shadowPlace = vec4(fromSun.xyz * 0.5 + 0.5, sun * lit * (1.0 - glow.a));
#endif
}
)";

constexpr std::string_view FragmentSource = R"(
in vec4 litColor;
out vec4 pixel;
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowLoss;
in vec4 shadowPlace;
#endif

void main() {
    CutOff();
    pixel = litColor;
#ifdef SHADOWS
    pixel.rgb *= 1.0 - shadowLoss * (shadowPlace.w * (1.0 - texture(shadowMap, shadowPlace.xyz)));
#endif
}
)";

Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

/// The corners of the part of the camera's view that lies between the heights of `things`.
std::array<Vec3, 8> ViewCorners(const Camera& camera, const Bounds& things) {
    // Both heights are rounded outward, and the top always lands above the highest thing: a top of
    // 5 gives 8, and a top of exactly 8 gives 16.
    const float low = std::floor(things.Min.y);
    const float high = (std::floor(things.Max.y / HeightStep) + 1) * HeightStep;
    const Vec3 eye = camera.Owner().Position();
    // Per axis this takes the farther side of the box, so the length is the distance from the eye
    // to the box's farthest corner. No ray needs to go beyond that.
    const float reach = std::min(camera.Far, glm::length(glm::max(things.Max - eye, eye - things.Min)));

    std::array<Vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const Ray ray = camera.ScreenToRay(Device::ScreenSize() * Vec2(i % 2, i / 2));
        const bool descends = ray.Direction.y < 0;
        // Called only for descending rays, so the divisor is never zero. From a height of 20 with
        // a slope of -0.5, the height 8 is reached after 24 and the height 0 after 40. An eye
        // already below `high` gets 0 from the clamp.
        auto distanceTo = [&](float y) { return std::clamp((y - ray.Origin.y) / ray.Direction.y, 0.0f, reach); };
        corners[2 * i] = ray.At(descends ? distanceTo(high) : 0);
        // Even corners are where a ray enters the slab of heights, odd ones where it leaves. A
        // level or rising ray may never leave it, so it runs from its origin to the full reach.
        corners[2 * i + 1] = ray.At(descends ? distanceTo(low) : reach);
    }
    return corners;
}

/// As far out as nothing is lost. From high above, the camera's own near plane would leave too little depth precision
/// to tell road markings from the road.
float NearPlane(const Camera& camera, std::span<const Vec3> corners) {
    // Measured along the view direction, as depth is, and not as the distance from the eye. A
    // nearest corner at 40 gives a near plane at 36; a corner close to the eye falls back to the
    // camera's own.
    float nearest = camera.Far;
    for (Vec3 corner : corners) {
        nearest = std::min(nearest, glm::dot(corner - camera.Owner().Position(), camera.Owner().Forward()));
    }
    return camera.Orthographic ? camera.Near : std::max(camera.Near, nearest * NearMargin);
}

// Stable, so items of equal depth keep the order in which they were collected and do not swap from
// frame to frame.
void SortFarToNear(std::vector<DrawItem>& items) {
    std::ranges::stable_sort(items, std::greater{}, &DrawItem::Depth);
}

}  // namespace

WorldPass::WorldPass()
    : _plain(VertexSource, FragmentSource), _shadowed(VertexSource, FragmentSource, "#define SHADOWS") {}

void WorldPass::Draw(const Camera& camera, const WorldTarget& target, bool clearColor, FrameStats& stats) {
    _drawer.ReleaseDeadMeshes();
    CollectDrawItems(camera, _items);
    const Bounds visible = SortVisible(camera);

    // Blending must be turned off again here, since DrawVisible leaves it on. Depth writes must be
    // on before the clear below, because glClear skips the depth buffer while the mask is off.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);

    // With nothing in view an empty box has no usable heights, so a point at the origin stands in.
    // The corners are still needed for the near plane.
    const auto corners = ViewCorners(camera, visible.Empty() ? Bounds{{}, {}} : visible);
    const int shadowSize = camera.Light.Shadows && !visible.Empty() ? RenderQuality::Current().ShadowMapSize : 0;
    // Gets all collected items and not just the visible ones, because something outside the view
    // can throw its shadow into it.
    if (shadowSize > 0) _shadows.Draw(camera, corners, _items, shadowSize, _drawer, stats);

    target.Bind();
    glClearColor(camera.Background.R, camera.Background.G, camera.Background.B, 1);
    // Depth is cleared in either case. Without `clearColor` the picture already in the target
    // stays, and this camera draws over it.
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    const MeshShader& shader = shadowSize > 0 ? _shadowed : _plain;
    SetUniforms(shader, camera, NearPlane(camera, corners));
    glBindTexture(GL_TEXTURE_2D, shadowSize > 0 ? _shadows.Texture() : 0);
    DrawVisible(shader, Frustum(camera.Projection() * camera.View()), stats);
    glBindTexture(GL_TEXTURE_2D, 0);
}

Bounds WorldPass::SortVisible(const Camera& camera) {
    for (auto* list : {&_opaque, &_transparent, &_onTop}) list->clear();
    const Frustum view(camera.Projection() * camera.View());
    Bounds all;
    for (const DrawItem& item : _items) {
        if (!view.Touches(item.Extent)) continue;
        // On-top is asked first, so a transparent on-top item goes to `_onTop`.
        auto& list = item.Look.OnTop ? _onTop : item.IsTransparent() ? _transparent : _opaque;
        list.push_back(item.SimplifiedBelow(DrawItem::FullDetail));
        all.Include(item.Extent.Min);
        all.Include(item.Extent.Max);
    }
    // The depth buffer settles overlaps between opaque items, so they need no order by depth.
    // Blended ones do, and so do on-top ones: they write depth, so a near transparent item drawn
    // first would keep out what lies behind it.
    MeshDrawer::Group(_opaque);
    SortFarToNear(_transparent);
    SortFarToNear(_onTop);
    return all;
}

void WorldPass::SetUniforms(const MeshShader& shader, const Camera& camera, float near) const {
    const Vec3 towardSun = -Normalized(camera.Light.SunDirection);
    const Vec3 sunlight = Rgb(camera.Light.Sun.Lighter(SunWhiteness)) * SunBrightness;
    const Vec3 shade = Rgb(camera.Light.Ambient) * ShadeBrightness;
    shader.SetUniforms([&](const GlProgram& program) {
        auto setMatrix = [&](const char* name, const Mat4& value) {
            glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
        };
        auto setVector = [&](const char* name, Vec3 value) {
            glUniform3fv(program.Uniform(name), 1, glm::value_ptr(value));
        };
        setMatrix("viewProjection", camera.Projection(near) * camera.View());
        // Divides by the height, so level ground gets exactly 1: (0.6, 0.8, 0) becomes (0.75, 1,
        // 0), and a wall facing x gets 0.75. Below LowestSun the divisor stays at 0.3, so a sun at
        // 0.1 gives the ground a third and walls are not blown up without limit.
        setVector("towardSun", towardSun / std::max(towardSun.y, LowestSun));
        setVector("sunlight", sunlight);
        setVector("shade", shade);
        setMatrix("sunViewProjection", _shadows.ViewProjection());
        // Chosen so that full shadow brings sunlight down to shade: with sunlight 1 and shade 0.6
        // the loss is 0.4, and 1 * (1 - 0.4) is 0.6 again. The shader scales it by the sun a face
        // gets, so faces turned away are not darkened twice.
        setVector("shadowLoss", 1.0f - shade / sunlight);
        glUniform1f(program.Uniform("shadowLift"), _shadows.TexelWidth() * ShadowLiftTexels);
    });
}

void WorldPass::DrawVisible(const MeshShader& shader, const Frustum& view, FrameStats& stats) {
    _drawer.Draw(_opaque, shader, stats, &view);

    glEnable(GL_BLEND);
    // Colour blends as usual, while the factors for alpha keep the target's own value.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Transparent items are still hidden by opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    _drawer.Draw(_transparent, shader, stats, &view);

    // On-top items go through the world, but their own parts still hide each other.
    glDepthMask(GL_TRUE);
    // Wipes the world's depth, so this list has to come last. It relies on depth writes having
    // just been turned on again.
    if (!_onTop.empty()) glClear(GL_DEPTH_BUFFER_BIT);
    _drawer.Draw(_onTop, shader, stats, &view);
}

}  // namespace tolltown

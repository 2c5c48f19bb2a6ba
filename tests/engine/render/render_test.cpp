/*
 * Checks the drawing side of the engine: built solids, JPEG pictures, camera arithmetic, lighting,
 * merged meshes, particles and animation. Most results are compared with numbers worked out
 * beforehand, such as a volume or a count of triangles, while the lighting test draws into an
 * offscreen window and reads the pixels back. Tests that need a scene build on RenderTest, whose
 * helpers spawn a camera aimed at the origin or an object with a mesh. The particle and animator
 * tests draw nothing: they run the clock and look at the state it leaves.
 */
#include "engine/platform/window.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

/// Positive and right only when the mesh is closed and every face looks outward.
float VolumeOf(const Mesh& mesh) {
    // The volume is summed over tetrahedra from this point to each triangle. In a closed mesh the
    // point cancels out, so it may lie anywhere; away from the origin it also exposes a missing
    // face whose plane passes through the origin, which would add nothing if measured from there.
    const Vec3 apex{3, 5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vertex& a = mesh.Vertices[mesh.Indices[i]];
        const Vec3 b = mesh.Vertices[mesh.Indices[i + 1]].Position, c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        // Twice the triangle's area, pointing where its winding faces. Multiplied by the height
        // from the apex it is six times the tetrahedron, hence the 6 below.
        const Vec3 area = glm::cross(b - a.Position, c - a.Position);
        // Winding and stored normal may differ by about 2.6 degrees. A triangle without area
        // normalizes to NaN, which fails the comparison too.
        EXPECT_GT(glm::dot(glm::normalize(area), a.Normal), 0.999f);
        volume += glm::dot(a.Position - apex, area) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutward) {
    // An L of area 2 * 1 + 1 * 1 = 3, listed counterclockwise. Both prisms reach from 1 to 3, so
    // listing it backwards must still give 3 * 2 = 6.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A 2 by 2 base narrowing to a ridge at height 1 holds 2. Mirrored below with a scale of -3 it
    // must hold 6, not -6, so its triangles have to be wound the other way round.
    const MeshRef wedge = MeshBuilder().Taper({}, {2, 2}, {0, 2}, 1, {}).Build();
    // Four sides keep round shapes exact: the sphere is an octahedron of 4/3, and the cone stands
    // on a square of area 2, so 2 * 3 / 3 = 2. The bevel is cut straight: core 1, face slabs 3,
    // edges 1.5 and corners 1/6 make 17/3.
    const std::vector<std::tuple<const char*, MeshRef, float>> cases{
        {"box", MeshBuilder().Box({1, 2, 3}, {1, 2, 3}, {}).Build(), 6},
        {"bevel", MeshBuilder().BevelBox({}, Vec3(2), 0.5f, {}).Build(), 17.0f / 3},
        {"sphere", MeshBuilder().Sphere({}, 1, {}, 4).Build(), 4.0f / 3},
        {"cone", MeshBuilder().Cone({}, 1, 3, {}, 4).Build(), 2},
        {"rod", MeshBuilder().Rod({}, {0, -3, 4}, 1, {}, 4).Build(), 10},
        {"wedge", wedge, 2},
        {"concave prism", MeshBuilder().Prism(ell, 1, 3, {}, {}).Build(), 6},
        {"reversed prism", MeshBuilder().Prism({ell.rbegin(), ell.rend()}, 1, 3, {}, {}).Build(), 6},
        {"extrusion", MeshBuilder().Extrude(ell, 3, {}).Build(), 9},
        {"mirrored", MeshBuilder().Add(*wedge, {{1, 0, 0}, {10, 20, 30}, {-3, 1, 1}}).Build(), 6},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Failures raised inside VolumeOf name the shape as well.
        SCOPED_TRACE(name);
        EXPECT_NEAR(VolumeOf(*mesh), volume, 1e-3f);
    }
}

TEST(PictureTest, JpegSurvivesARoundTripAndOtherBytesAreRefused) {
    const std::string jpeg = EncodeJpeg({16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 200)});
    const PictureRef decoded = DecodePicture(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 16);
    // JPEG is lossy, so a sample only has to come back close to its 200.
    EXPECT_NEAR(decoded->Pixels[20], 200, 2);
    EXPECT_FALSE(DecodePicture(""));
    EXPECT_FALSE(DecodePicture("<html>not found</html>"));
}

class RenderTest : public EngineTest {
protected:
    Camera& AddCamera(Vec3 position) {
        // The position is set first because LookAt turns the eye from where it stands.
        return *Spawn([&](Object& eye) { eye.SetPosition(position).LookAt({}).Add<Camera>(); }).Get<Camera>();
    }
    Object& AddMesh(const MeshRef& shape, Vec3 position, Material look) {
        return Spawn([&](Object& object) { object.SetPosition(position).Add<MeshRenderer>(shape, look); });
    }
};

TEST_F(RenderTest, RaysProjectionAndCullingAgree) {
    Camera& camera = AddCamera({-40, 90, 10});
    // A tall, a very narrow and a wide screen, the last without perspective.
    for (auto [orthographic, width] : {std::pair{false, 540}, {false, 300}, {true, 1400}}) {
        camera.Orthographic = orthographic;
        Device::SetScreenSize({width, 960});
        const Vec2 pixel{70, 800};
        const Vec3 point = camera.ScreenToRay(pixel).At(60);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        // Twenty pixels beyond the left edge, at the same depth as the visible point.
        const Vec3 outside = camera.ScreenToRay({-20, 800}).At(60);

        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(point)), pixel), 0.05f);
        // Takes the long way from clip space to pixels, to hold WorldToScreen to the matrices that
        // draw. On the 540 wide screen, pixel 70 is -0.741 after the division by w, and (-0.741 +
        // 1) / 2 * 540 is 70 again.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Device::ScreenSize(), pixel), 0.05f);
        EXPECT_TRUE(camera.CanSee({point, point}));
        EXPECT_FALSE(camera.CanSee({outside, outside}));
    }
}

TEST_F(RenderTest, DrawsLightShadowAndMaterials) {
    // Declared before the renderer and so destroyed after it.
    const Window window("Test", Options.Size, Window::Kind::Offscreen);
    Renderer renderer;
    Camera& camera = AddCamera({0, 380, -60});
    const Color grey{0.6f, 0.6f, 0.6f};
    // Two units high around y = -1, so that its top lies at 0, where most points below are
    // sampled.
    const MeshRef ground = MeshBuilder().Box({0, -1, 0}, {900, 2, 900}, {}).Build();
    const MeshRef plate = MeshBuilder().Disc({}, 8, {}).Build();
    AddMesh(ground, {}, {.Paint = grey});
    Object& roof = AddMesh(plate, {0, 40, 0}, {.Paint = Colors::Red});
    AddMesh(plate, {-40, 0.01f, 90}, {.Paint = Colors::Green});
    // Half of black over the grey ground gives 0.6 * 0.5 = 0.3.
    AddMesh(plate, {-40, 1, 60}, {.Paint = Colors::Black.WithAlpha(0.5f), .CastsShadow = false});
    // The plate lies at height 1, above its cut at 0.5, so the ground must show in its place.
    AddMesh(plate, {-40, 1, 30}, {.Paint = Colors::Red, .CutOffHeight = 0.5f});
    // Below the ground's surface, so only OnTop can make it visible.
    AddMesh(plate, {-40, -1, 0}, {.Glow = Colors::Green, .OnTop = true});
    AddMesh(plate, {5000, 1, 0}, {});
    // Follows the sunlight from the roof down to the ground: with a direction whose y is -0.8, the
    // factor is 50 and the height 40 - 0.8 * 50 = 0.
    const Vec3 shadow = Vec3{0, 40, 0} + camera.Light.SunDirection * (-40 / camera.Light.SunDirection.y);

    renderer.Draw();
    Picture picture = renderer.ReadPixels();
    // Holds the picture by reference, so it reads the second drawing once that is assigned.
    auto colorAt = [&](Vec3 point) {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        // Screen points count y from the bottom but the picture's rows start at the top, so the
        // row is flipped; each pixel takes four bytes.
        const std::uint8_t* rgb = &picture.Pixels[4 * ((picture.Height - 1 - pixel.y) * picture.Width + pixel.x)];
        return Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
    };
    const std::vector<std::tuple<const char*, Vec3, Vec3>> cases{
        {"sunlit", {40, 0, -60}, Vec3(0.6f)},     {"roof", {0, 40, 0}, {1, 0, 0}},
        {"marking", {-40, 0, 90}, {0, 1, 0}},     {"transparent", {-40, 0, 60}, Vec3(0.3f)},
        {"cut off", {-40, 0, 30}, Vec3(0.6f)},    {"on top", {-40, 0, 0}, {0, 1, 0}},
        {"shadow", shadow, {0.39f, 0.43f, 0.5f}},
    };
    for (const auto& [name, point, color] : cases) EXPECT_LT(glm::distance(colorAt(point), color), 0.04f) << name;

    // No Step comes between hiding and drawing, so the very next Draw has to leave the shadow out.
    roof.Hide();
    renderer.Draw();
    picture = renderer.ReadPixels();
    EXPECT_NEAR(colorAt(shadow).r, 0.6f, 0.03f) << "the shadow outlived its caster";

    const FrameStats before = renderer.Draw();
    // The new plates share their mesh with plates already drawn and differ in color, so they must
    // fit into the existing calls. Without shadows they cannot add to a shadow pass.
    for (int i = 0; i < 20; ++i) AddMesh(plate, {i, 2, -50}, {.Paint = grey, .CastsShadow = false});
    EXPECT_EQ(renderer.Draw().DrawCalls, before.DrawCalls);
}

TEST_F(RenderTest, PartsOfAMergedMeshOutOfViewAreLeftOut) {
    const Window window("Test", Options.Size, Window::Kind::Offscreen);
    Renderer renderer;
    AddCamera({0, 380, -60});
    auto box = [](float x) {
        MeshBuilder coarse;
        // The second box, built alike, serves as the simplified form, so both levels have the same
        // triangles and the counts hold whichever is drawn.
        return MeshBuilder().Box({x, 1, 0}, {4, 2, 4}, {}).Build(coarse.Box({x, 1, 0}, {4, 2, 4}, {}).Build());
    };
    const MeshRef seen = box(0), besideIt = box(10), farAway = box(5000);
    constexpr int BoxTriangles = 12;
    struct Case {
        std::vector<MeshRef> Parts;
        int DrawCalls;
    };
    // Neighbouring visible parts share a call. With the far box between them in the index order,
    // the same 24 triangles take two.
    for (const auto& [parts, calls] : {Case{{seen, besideIt, farAway}, 1}, Case{{seen, farAway, besideIt}, 2}}) {
        const MeshRef merged = MeshBuilder::Merge(parts);
        ASSERT_EQ(merged->Parts.size(), 3u);
        EXPECT_EQ(merged->Indices.size(), 3 * 3 * BoxTriangles);
        ASSERT_TRUE(merged->Simplified);
        EXPECT_EQ(merged->Simplified->Parts.size(), 3u);

        // Casting no shadow keeps the figures to what the camera sees.
        Object& shown = AddMesh(merged, {}, {.CastsShadow = false});
        const FrameStats stats = renderer.Draw();
        EXPECT_EQ(stats.Triangles, 2 * BoxTriangles);
        EXPECT_EQ(stats.DrawCalls, calls);
        // Destruction waits for the end of a frame; without the Step the next case would count
        // this mesh too.
        shown.Destroy();
        Step();
    }
    EXPECT_FALSE(MeshBuilder::Merge(std::vector<MeshRef>{nullptr, MeshBuilder().Build()}));
}

TEST_F(RenderTest, ParticlesFollowTheirRateAndLeaveTheGameStreamAlone) {
    const ParticleStyle style{.Burst = 5, .Rate = 21, .Duration = 0.5f, .Life = {1, 1}};
    ParticleSystem& sparks = Spawn([](Object&) {}).Add<ParticleSystem>(style);
    RandomStream untouched = Random;
    sparks.Play();
    Run(0.9f);
    // The burst gives 5 and 21 * 0.5 = 10.5 gives ten whole ones. With a life of one second, none
    // has died at 0.9.
    EXPECT_EQ(sparks.Particles().size(), 15u);
    Run(0.7f);
    EXPECT_FALSE(sparks.IsPlaying());
    // The copy was taken before playing, so equal next values show that the particles drew nothing
    // from the game's own stream.
    EXPECT_EQ(Random.Value(), untouched.Value());
}

TEST_F(RenderTest, AnimatorSwitchesOnParametersAndGoesOnToTheNextClip) {
    Object& gate = Spawn([](Object& object) {
        auto moveTo = [&](float y) {
            return AnimationTrack{.Target = object, .Keys = {{0, {}}, {1, {0, y, 0}, Ease::Linear}}};
        };
        auto& animator = object.Add<Animator>();
        animator.AddClip({.Name = "Idle", .Tracks = {moveTo(1)}});
        animator.AddClip({.Name = "Open", .Tracks = {moveTo(10)}, .Loops = false, .Next = "Idle"});
        animator.When("Paid", true, "Open");
    });
    Run(1.5f);
    // Idle loops: 1.5 s into a one-second clip is halfway up again.
    EXPECT_NEAR(gate.Position().y, 0.5f, 0.04f);
    gate.Get<Animator>()->SetTrigger("Paid");
    Run(0.5f);
    EXPECT_NEAR(gate.Position().y, 5, 0.2f);
    Run(0.75f);
    // Open has run 1.25 s in all. Its one second is over, and the 0.25 left carries into Idle,
    // which climbs one unit a second.
    EXPECT_NEAR(gate.Position().y, 0.25f, 0.04f);
}

}  // namespace
}  // namespace tolltown

// What stands on a traffic-escape board.

#include "art/models/puzzles/escape_pieces.h"
#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/challenges/challenges.h"

namespace tolltown {
namespace {

constexpr Material Flat{.Lit = false, .CastsShadow = false};

Object& AddHintLight(Object& car) {
    Object& hint = car.AddChild("HintLight");
    // Hidden before the particles are added, so that PlayOnEnable starts them when the hint is
    // shown and not while the car is built.
    hint.Hide();
    hint.Add<MeshRenderer>(Models::HintHalo(), Flat);
    // The first and last keys are equal, so the 0.7-second breath can repeat without a jump.
    const AnimationTrack breath{
        hint, AnimationTrack::Property::Scale, {{0, Vec3(0.9f)}, {0.35f, Vec3(1.15f)}, {0.7f, Vec3(0.9f)}}};
    hint.Add<Animator>().AddClip({"Breathe", {breath}});
    hint.Add<ParticleSystem>(ParticleStyle{.Palette = {Theme::White, Theme::Gold},
                                           .Burst = 14,
                                           .Rate = 14,
                                           .Duration = Infinity,
                                           .Speed = {2, 4},
                                           .Radius = 1.8f,
                                           .Gravity = 0})
        .PlayOnEnable = true;
    return hint;
}

// Gives one straight street per pair of neighbouring points: a path of four points makes three
// streets, and one with fewer than two makes none. Height is dropped, as streets lie flat.
std::vector<Models::Street> StreetsOf(const LevelData& level) {
    std::vector<Models::Street> streets;
    for (const SplineData& path : level.SplinePointList) {
        // IsRoad stands in the loop's condition, so such a path is passed over as a whole.
        for (std::size_t i = 1; !path.IsRoad && i < path.SplinePoint.size(); ++i) {
            const Vec3 from = path.SplinePoint[i - 1], to = path.SplinePoint[i];
            streets.push_back(
                {{from.x, from.z}, {to.x, to.z}, TE_Board::LaneWidth * (path.IsDual ? 2 : 1), path.IsDual});
        }
    }
    return streets;
}

}  // namespace

void BuildEscapeCar(TE_CarController& car, TE_CarTypes type, TE_Directions direction) {
    Object& body = car.Owner().AddChild("Body");
    Object& model = body.AddChild("Model");
    model.Add<MeshRenderer>(Models::EscapeCar(static_cast<int>(type)));
    // Only the model turns, and the arrow below it turns along. The body, the hint and the sparks
    // keep the car's own axes.
    if (direction == TE_Directions::backward) model.SetLocalRotation(Euler(0, 180, 0));

    car.Body = body;
    car.Arrow = model.AddChild("Arrow").Add<MeshRenderer>(Models::RoofArrow(Models::Arrow(direction)), Flat).Owner();
    car.HintParticle = AddHintLight(car.Owner());
    // Half a car's length ahead puts the sparks at the end that faces along positive z.
    car.CrashParticle = AddCrashSparks(car.Owner(), {0, 1, TE_Board::CarSize.z / 2});
}

void BuildEscapeGround(Object& ground, const LevelData& level) {
    const std::vector<Models::Street> streets = StreetsOf(level);
    AddFlatMesh(ground, "Streets", Models::StreetsMesh(streets));
    auto& theme = ground.Add<Challenge_TE_Ground_Theme>();
    for (int i = 0; i < Models::TownStyleCount; ++i) {
        // Streets and style are captured by value, because the function may be called after this
        // one has returned. A town's land and lots are built when its function is called, while
        // the street mesh above is shared by all styles.
        theme.Grounds.emplace_back([streets, style = Models::TownStyle(i)](Object& town) {
            AddFlatMesh(town, "Land", Models::TownGround(style));
            for (const Models::TownLot& lot : Models::LayOutTown(style, streets)) AddLot(town, lot);
        });
    }
}

void BuildHammer(Object& hammer) {
    // The handle lies across the view, so that the swing can be seen from above.
    Object& wrist = hammer.AddChild("Wrist").SetLocalRotation(Euler(0, -110, 0));
    // The swing turns the model about its own origin, set back by the hammer's reach, so at angle
    // zero the point that far along it comes over the wrist.
    Object& model = wrist.AddChild("Model", {0, 2, -Models::HammerReach});
    model.Add<MeshRenderer>(Models::Hammer());

    const auto swing = [&](std::vector<Keyframe> keys) {
        return std::vector<AnimationTrack>{{model, AnimationTrack::Property::Angles, std::move(keys)}};
    };
    const Vec3 raised = AxisX * -55.0f;
    auto& animator = hammer.Add<Animator>();
    animator.AddClip({"Raised", swing({{0, raised}})});
    // From -55 degrees the hammer draws back to -77 by 0.08 seconds, comes down to 0 at 0.2, rests
    // there until 0.45 and is back at -55 by 0.9, the pose that Raised holds.
    animator.AddClip(
        {"Strike", swing({{0, raised}, {0.08f, raised * 1.4f}, {0.2f, {}, Ease::InQuad}, {0.45f, {}}, {0.9f, raised}}),
         false});
    animator.When("Anim", true, "Strike");

    auto& controller = hammer.Add<TE_HammerController>();
    controller.HammerAnimator = animator;
    controller.Particle = AddCrashSparks(hammer, AxisY);
    controller.Particle->Style.Burst = 60;
    controller.Particle->Style.Size = {0.4f, 0.9f};
    controller.Particle->Style.Life = {0.5f, 0.9f};
}

}  // namespace tolltown

// What stands on a parking-jam board.

#include "art/models/puzzles/parking_pieces.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/challenges/challenges.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

// Flat ignores light as well, so the small lamps of a bollard keep their full colour. Ground still
// takes light and merely casts no shadow.
constexpr Material Flat{.Lit = false, .CastsShadow = false};
constexpr Material Ground{.CastsShadow = false};
// The pivots stand 1.55 to either side of the middle, so two closed arms of this length leave a
// gap of 2 x (1.55 - 1.35) = 0.4 between their tips.
constexpr float ExitArmLength = 1.35f;

// Falls back to theme 0 while no level is loaded. It is read as scenery is built, so the
// controller must have its level data before the pieces are made.
int ThemeOfLevel() {
    const auto& level = PJ_LevelController::Instance->CurrentLevelData;
    return level ? static_cast<int>(level->ThemeType) : 0;
}

// Compares positions in the enum: whatever lies between Theme_0_Ground and THEME_2_Z counts as
// ground, so a value inserted there becomes ground too. The other two kinds are matched by name.
bool IsGround(PJ_EnvironmentTypes type) {
    using enum PJ_EnvironmentTypes;
    const int value = static_cast<int>(type);
    return (value >= static_cast<int>(Theme_0_Ground) && value <= static_cast<int>(THEME_2_Z)) ||
           type == Theme_6_ParkGround || type == GrassGround;
}

// The negative gravity lets the particles rise and drift off above the car, where the crash sparks
// with their positive gravity fall.
ParticleSystem& AddMood(Object& car, Color color, MeshRef shape) {
    auto& mood = car.AddChild("Mood", {0, 2.2f, 0})
                     .Add<ParticleSystem>(ParticleStyle{.Shape = std::move(shape),
                                                        .Palette = {color, color.Lighter(0.3f)},
                                                        .Burst = 6,
                                                        .Life = {0.5f, 0.8f},
                                                        .Speed = {1.5f, 3},
                                                        .Size = {0.25f, 0.4f},
                                                        .Spread = 35,
                                                        .Gravity = -2});
    return mood;
}

// Expects the getter on a model object whose parent is the car. The car must already have its
// PJ_CarAnimationController, and ColliderSize must be set, because the model is built to fit it.
void BuildCarModel(PJ_CarInfoGetter& getter, PJ_CarTypes type) {
    Object& model = getter.Owner();
    Object& car = *model.Parent();
    // The mesh and the effects share this one length. With 4, the crash points lie at z 2 and -2
    // and the exhaust at -2, so a longer car needs no other change.
    const float length = getter.ColliderSize.z;
    Object& body = model.AddChild("Body");
    body.AddChild(NameOf(type)).Add<MeshRenderer>(Models::ParkingCar(static_cast<int>(type), length));
    getter.Body = body;
    getter.CrashParticleForwardPosition = {0, 0.9f, length / 2};
    getter.CrashParticleBackPosition = {0, 0.9f, -length / 2};
    getter.EgzozParticle = model.AddChild("Exhaust", {0.4f, 0.3f, -length / 2})
                               .Add<ParticleSystem>(ParticleStyle{.Palette = {Theme::White, Theme::Grey},
                                                                  .Burst = 4,
                                                                  .Rate = 10,
                                                                  .Duration = 1.5f,
                                                                  .Life = {0.3f, 0.6f},
                                                                  .Speed = {0.5f, 1.2f},
                                                                  .Size = {0.15f, 0.3f},
                                                                  .Gravity = -1,
                                                                  .Fades = true});
    // A turn of -90 degrees about x takes the up axis to -z, so the exhaust blows out behind the
    // car instead of upwards.
    getter.EgzozParticle->Owner().SetLocalRotation(Euler(-90, 0, 0));

    auto& animations = *car.Get<PJ_CarAnimationController>();
    // Hangs on the car and starts at its front end. The getter holds the points for both ends.
    animations.CrashP = AddCrashSparks(car, {0, 0.9f, length / 2});
    // The order sets the indexes in EmojiParticles: red is 0, gold 1 and blue 2. The list is
    // appended to, so building a second model for the same car would add three more.
    for (Color mood : {Theme::Red, Theme::Gold, Theme::Blue})
        animations.EmojiParticles.emplace_back(AddMood(car, mood, nullptr));
}

// Most of the work is in the mesh for the type; just the movable barrier goes on to get moving
// parts. The parent must already have a PJ_Obstacle with its collider set, since that collider is
// taken over here.
void BuildObstacle(Object& model, PJ_ObstacleTypes type) {
    model.Add<MeshRenderer>(Models::ParkingObstacle(static_cast<int>(type)));
    if (type != PJ_ObstacleTypes::MoveableBarrier) return;
    Object& obstacle = *model.Parent();
    auto& bollard = obstacle.Add<PJ_MovablePantoon>();
    // A separate object, so that the post can move while the model around it stays.
    Object& post = model.AddChild("Post");
    post.Add<MeshRenderer>(Models::BollardPost());
    bollard.ObjParent = post;
    bollard.ParentCollider = obstacle.Get<PJ_Obstacle>()->MyCollider;
    // The lamp for closed is a child of the post and moves along with it. The one for open hangs
    // on the model and keeps its place near the ground.
    bollard.CloseIndicator =
        post.AddChild("Closed", {0, 1.1f, 0}).Add<MeshRenderer>(Models::BollardLamp(false), Flat).Owner();
    bollard.OpenIndicator =
        model.AddChild("Open", {0.45f, 0.08f, 0.45f}).Add<MeshRenderer>(Models::BollardLamp(true), Flat).Owner();
    // The barrier starts closed, so the lamp for open is hidden until the bollard changes state.
    bollard.OpenIndicator->Hide();
}

// Puts together the booth, two arms that mirror each other and the trigger in the gateway.
// PJ_RoadExitBarrier gets both arms, so it can treat them as one gate.
void BuildExit(Object& piece) {
    piece.AddChild("Booth", {2.7f, 0, 0}).Add<MeshRenderer>(Models::ExitBooth());
    auto& exit = piece.Add<PJ_RoadExitBarrier>();
    for (float side : {-1.0f, 1.0f}) {
        Object& pivot = piece.AddChild(side < 0 ? "LeftArm" : "RightArm", {side * 1.55f, 0, 0});
        // Both arms are the same mesh. The left pivot keeps it pointing inwards along x, and half
        // a turn about y makes the right one point back at it.
        const float yaw = side < 0 ? 0 : 180;
        pivot.SetLocalRotation(Euler(0, yaw, 0));
        // The arm is a child of the pivot so that opening it changes its own angles and leaves the
        // pivot's yaw alone. Animating the pivot itself would undo the half turn on the right
        // side.
        Object& arm = pivot.AddChild("Arm");
        arm.Add<MeshRenderer>(Models::ExitArm(ExitArmLength));
        auto& barrier = pivot.Add<PJ_OpenableExitBarrier>();
        barrier.AnimBarrier = arm;
        barrier.CloseEulerAngles = {};
        // One set of angles lifts both arms, because the right arm's z axis has been turned round
        // with its pivot.
        barrier.OpenEulerAngles = {0, 0, 80};
        barrier.Confetti = AddCrashSparks(pivot, {0.6f, 1.2f, 0});
        barrier.Confetti->Style.Palette = {Theme::Gold, Theme::Red, Theme::Blue, Theme::Green};
        exit.Barriers.emplace_back(barrier);
    }
    // Raised by half its height, so the box stands on the piece's own level instead of reaching
    // below it.
    Object& gate = piece.AddChild("ExitTrigger", {0, PJ_Board::ColliderHeight / 2, 0});
    gate.Layer = Layers::ChallengeTrigger;
    auto& box = gate.Add<BoxCollider>();
    // Reports cars that pass and does not block them.
    box.IsTrigger = true;
    box.Size = {PJ_Board::RoadWidth, PJ_Board::ColliderHeight, 0.6f};
}

// The exit is made of several objects with behaviour, so it branches off first. The rest is a
// single mesh chosen by kind and by the level's theme.
void BuildScenery(Object& piece, PJ_EnvironmentTypes type) {
    if (type == PJ_EnvironmentTypes::ExitSystem) return BuildExit(piece);
    const bool ground = IsGround(type);
    piece.Add<MeshRenderer>(Models::ParkingScenery(static_cast<int>(type), ThemeOfLevel()),
                            ground ? Ground : Material{});
}

// The mesh is swept along this very curve, and its length goes into the channels together with the
// number of dashes, so a changed curve needs a new mesh.
void BuildRoad(Object& road, const Curve& curve, int dashes) {
    road.Add<MeshRenderer>(std::make_shared<Mesh>(SweepAlong(curve, Models::RingRoadChannels(curve.Length(), dashes))),
                           Ground);
}

void BuildFootpath(Object& footpath, const Curve& curve) {
    // Works on a copy of the points, so the caller's curve keeps its heights. Each point gets the
    // same y, 0.16 below the road's height, while x and z stay as they were.
    const Curve flat = curve.WithPoints([&] {
        std::vector<SplinePoint> points = curve.Points();
        for (SplinePoint& point : points) point.Position.y = PJ_Board::RoadHeight - 0.16f;
        return points;
    }());
    footpath.AddChild("Surface").Add<MeshRenderer>(std::make_shared<Mesh>(SweepAlong(flat, Models::FootpathChannels())),
                                                   Ground);
}

constexpr float PedestrianLook = 1.6f;

// The walker's origin is FootHeight above the ground, so the visible body hangs below it by that
// much. Animations move the body and leave the walker to the code that guides it along the path.
void BuildPedestrian(PJ_Pedestrian& pedestrian) {
    Object& walker = pedestrian.Owner();
    Object& body = walker.AddChild("Body", {0, -PJ_Board::FootHeight, 0});
    // The id goes to the model function, so one walker gives the same argument each time.
    body.Add<MeshRenderer>(Models::Pedestrian(walker.Id()));
    body.SetLocalScale(PedestrianLook);  // Larger than what a car must touch, so that it is seen before it is hit.
    auto& animator = walker.Add<Animator>();
    // Position tracks set the place outright, so each key has to include this offset. Without it
    // the body would jump up by FootHeight as soon as a clip played.
    const Vec3 stand{0, -PJ_Board::FootHeight, 0};
    animator.AddClip({"Idle", {{body, AnimationTrack::Property::Position, {{0, stand}}}}});
    // One stride lasts 0.4 seconds: the body rises 0.12 by 0.2 seconds and sways from -4 to 4
    // degrees and back. The first and last keys match, so the clip can repeat without a jerk.
    animator.AddClip(
        {"Walk",
         {{body, AnimationTrack::Property::Position, {{0, stand}, {0.2f, stand + AxisY * 0.12f}, {0.4f, stand}}},
          {body, AnimationTrack::Property::Angles, {{0, {0, 0, -4}}, {0.2f, {0, 0, 4}}, {0.4f, {0, 0, -4}}}}}});
    animator.AddClip({"Kick", {{body, AnimationTrack::Property::Angles, {{0, {}}, {0.15f, {-25, 0, 0}}, {0.4f, {}}}}}});
    // The names "walking" and "kick" must match what the pedestrian's code sets on the animator,
    // as they are plain strings that the compiler cannot check.
    animator.When("walking", true, "Walk");
    animator.When("walking", false, "Idle");
    animator.When("kick", true, "Kick");
    pedestrian.MyAnimator = animator;
    pedestrian.Particle = AddCrashSparks(walker, AxisY);
}

// Corner 0 is the upper left side and corner 1 the lower right. The same number picks the mesh and
// the field in the holder, so the two have to change together.
void BuildTheme(PJ_ThemeSidesHolder& holder, PJ_ThemeTypes theme) {
    for (int corner : {0, 1}) {
        Object& side = holder.Owner().AddChild(corner == 0 ? "LeftUpperCrossSide" : "RightBottomCrossSide");
        side.Add<MeshRenderer>(Models::ThemeCorner(static_cast<int>(theme), corner));
        (corner == 0 ? holder.LeftUpperCrossSide : holder.RightBottomCrossSide) = side;
    }
}

}  // namespace

// Gives the creator one function for each kind of piece. They keep no state between calls, so the
// creator can use them again for the next level.
void FillParkingTemplates(PJ_LevelCreator& creator) {
    creator.CarModelPrefab = BuildCarModel;
    creator.ObstaclePrefab = BuildObstacle;
    creator.EnvPiecePrefab = BuildScenery;
    creator.SplineMeshPrefab = BuildRoad;
    creator.ThemePrefab = BuildTheme;
    creator.PedestrianSplinePrefab = BuildFootpath;
    creator.PedestrianPrefab = BuildPedestrian;
    creator.RoadAdderPrefab = [](Object& joint) { joint.Add<MeshRenderer>(Models::RoadJoint(), Ground); };
}

}  // namespace tolltown

// The two fix-it games, each a small workshop far from the cities with a camera of its own. Their pieces are built
// afresh from a template whenever a game is shown.

#include "art/kit.h"
#include "art/models/props.h"
#include "art/models/road_events.h"
#include "art/models/road_furniture.h"
#include "art/models/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "scenes/encounters/encounters.h"
#include "shell/layers.h"
#include "traffic/encounters/fix_it/car_mechanic.h"
#include "traffic/encounters/fix_it/road_fix.h"

namespace tolltown {
namespace {

constexpr Vec3 MechanicPlace{-3000, 0, 0};
constexpr Vec3 RoadFixPlace{-3000, 0, 400};
constexpr float WorkshopScale = 3;  // The mechanic's pieces are modelled small, and shown three times as large.
constexpr int ScrewsPerWheel = 4;
constexpr float ScrewCircle = 0.2f;  // Far enough apart on the rim that each takes a press of a fingertip.
constexpr float ScrewReach = 0.27f;  // Across, of the place that a press on a screw finds.
constexpr Vec3 Hub{-1.05f, 0.5f, -1.6f};
constexpr float NutsOut = -0.17f;  // From a wheel's middle to its face.
constexpr float ScrewOut = -0.1f;  // Of a loose screw, from its seat.

constexpr float MixerScale = 1.6f;
constexpr Vec3 MixerPlace{7, 0, -7};
constexpr float DropHeight = 6.69f;  // Of the load's holder above the road: the load falls that far.
constexpr float TruckLaneHeight = 4.82f;
constexpr float RoadLength = 34;
constexpr float RoadWidth = 6;
constexpr float PatchLength = 27;
constexpr int StepTriggers = 13;
constexpr float FirstStep = -12;
constexpr float StepSpacing = 2;
constexpr float TruckStart = -16.5f;
constexpr float FinishFromEnd = 1;  // Of the barrier, from the far end of the road.
constexpr float TruckScale = 1.4f;
constexpr float TruckGrip = 1;  // Added around the drawn roller, across and along.
constexpr float MixerGrip = 2;  // Added around the mixer, across and along, to take the press where its hand taps.
constexpr int TreesPerSide = 7;
constexpr float TreeRow = 11;
constexpr Color RoughAsphalt = Color::Hex(0xA4927F);
constexpr Color LaidAsphalt = Color::Hex(0x4A5160);

Object& AddMesh(Object& parent, std::string name, MeshRef shape, Vec3 at = {}) {
    Object& object = parent.AddChild(std::move(name), at);
    object.Add<MeshRenderer>(std::move(shape));
    return object;
}

/// A breathing motion of `model`, authored on its piece.
Animator& AddBreath(Object& piece, Object& model, float amount, float period) {
    const AnimationTrack breath{
        model, AnimationTrack::Property::Scale, {{0, Vec3(1)}, {period / 2, Vec3(1 + amount)}, {period, Vec3(1)}}};
    auto& animator = piece.Add<Animator>();
    animator.AddClip({"Idle", {breath}});
    return animator;
}

Camera& AddGameCamera(Object& root, Vec3 at, Vec3 lookAt, float fieldOfView) {
    Object& eye = root.AddChild("GameCamera", at);
    eye.LookAt(root.ToWorld(lookAt));
    eye.Hide();
    auto& camera = eye.Add<Camera>();
    camera.Order = 10;
    camera.FieldOfView = fieldOfView;
    camera.Near = 1;
    camera.Far = 160;
    camera.Sees = MaskOf(Layers::FixItGame);
    camera.Background = Color::Hex(0xCFE9F7);
    return camera;
}

Object& AddRoot(GameScene& scene, std::string name, Vec3 place) {
    Object& root = scene.World.AddChild(std::move(name), place);
    root.Layer = Layers::FixItGame;
    root.Hide();
    return root;
}

/// The title and the hint at the top of the screen.
Text& AddHintBar(Object& root, std::string name, std::string title) {
    Object& canvas = Kit::ScreenCanvas(root, std::move(name), CanvasOrder::Mode);
    constexpr Vec2 BarSize{492, 118};  // As wide as a portrait window allows, and no wider on a landscape one.
    constexpr float FromTop = 24;
    Object& bar = Kit::Panel(canvas, "FixItScreen", At(Anchor::Top, {0, -FromTop - BarSize.y / 2}, BarSize));
    Kit::Ribbon(bar, TopBand(44), std::move(title), Theme::Orange);
    return Kit::Label(bar, "Hint", Fill(14, 8, 14, 50), "", {.Size = Theme::LargeText});
}

// The mechanic's game

MinGameCarMechanicScrew& AddScrew(Object& nuts, int index, bool holdsBrokenWheel) {
    const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(index));
    const Vec3 seat{holdsBrokenWheel ? 0 : ScrewOut, ScrewCircle * std::cos(angle), ScrewCircle * std::sin(angle)};
    Object& object = nuts.AddChild(fmt::format("{}{}", holdsBrokenWheel ? "Screw" : "SpareScrew", index + 1), seat);
    auto& collider = object.Add<BoxCollider>();
    collider.Size = {0.14f, ScrewReach, ScrewReach};
    Object& model = AddMesh(object, "Model", Models::Screw());
    auto& screw = object.Add<MinGameCarMechanicScrew>();
    screw.ConnectedToWheel = holdsBrokenWheel;
    screw.DGAnim = AddBreath(object, model, 0.45f, 0.8f);
    return screw;
}

MinGameCarMechanicWheel& AddWheel(Object& stage, std::string name, bool broken, Vec3 at, Quat turn) {
    Object& object = stage.AddChild(std::move(name), at);
    object.SetLocalRotation(turn);
    Object& model = AddMesh(object, "Model", Models::Wheel(broken));
    auto& wheel = object.Add<MinGameCarMechanicWheel>();
    wheel.Broken = broken;
    wheel.DGAnim = AddBreath(object, model, 0.04f, 1.2f);
    return wheel;
}

void BuildWorkshopPieces(Object& stage) {
    stage.SetLocalScale(WorkshopScale);
    AddMesh(stage, "Car", Models::CarOnJack());
    AddMesh(stage, "Toolbox", Models::Toolbox(), {-3.5f, 0, -1.5f})
        .SetLocalRotation(Euler(0, 35, 0))
        .SetLocalScale(0.6f);
    AddMesh(stage, "Tyres", Models::Wheel(false), {-2.2f, 0.13f, 0.6f}).SetLocalRotation(Euler(0, 0, 90));
    AddMesh(stage, "MoreTyres", Models::Wheel(false), {-2.2f, 0.39f, 0.65f}).SetLocalRotation(Euler(0, 30, 90));
    auto& floor = stage.AddChild("Floor", {0, -0.25f, 0}).Add<BoxCollider>();
    floor.Size = {12, 0.5f, 12};

    MinGameCarMechanicWheel& broken = AddWheel(stage, "BrokenWheel", true, Hub, NoRotation);
    MinGameCarMechanicWheel& spare = AddWheel(stage, "SpareWheel", false, {-2.5f, 0.4f, -1.2f}, Euler(0, 10, 0));
    broken.OtherWheel = spare;
    spare.OtherWheel = broken;
    Object& away = stage.AddChild("BrokenWheelTarget", {-2.3f, 0.13f, -2.6f});
    away.SetLocalRotation(Euler(0, 20, 80));
    broken.MoveTarget = away;
    spare.MoveTarget = stage.AddChild("SpareWheelTarget", Hub);

    // The broken wheel's nuts stay behind on the hub as it leaves, so that what falls stays on the floor.
    Object& brokenNuts = stage.AddChild("BrokenHub", Hub).AddChild("Nuts", {NutsOut, 0, 0});
    Object& spareNuts = spare.Owner().AddChild("Nuts", {NutsOut, 0, 0});
    for (int i = 0; i < ScrewsPerWheel; ++i) {
        for (auto [wheel, nuts] : {std::pair{&broken, &brokenNuts}, std::pair{&spare, &spareNuts}}) {
            MinGameCarMechanicScrew& screw = AddScrew(*nuts, i, wheel->Broken);
            screw.Wheel = *wheel;
            wheel->Screws.emplace_back(screw);
        }
    }
}

Object& BuildMechanicGame(GameScene& scene) {
    Object& root = AddRoot(scene, "CarMechanicGame", MechanicPlace);
    AddMesh(root, "Workshop", Models::Workshop()).SetLocalScale(WorkshopScale).SetLocalPosition({0, 0, -3});
    auto& game = root.Add<MiniGameCarMechanicController>();
    game.TemplateObject = BuildWorkshopPieces;
    // Near enough to the hub that the screws are each a fingertip wide.
    game.GameCamera = AddGameCamera(root, {-14.5f, 5.6f, -4.7f}, {-3.2f, 1.6f, -4.4f}, 52).Owner();
    game.HintText = AddHintBar(root, "CarMechanicCanvas", "🛠️ 修理汽车");
    game.HintTexts = {"点螺丝，把坏轮胎卸下来", "点螺丝，把备胎装上去"};
    Object& hands = AddElement(*root.Find("CarMechanicCanvas"), "Hands");
    Object& hand = Kit::TapHand(hands, "TapHint");
    game.HintHands = {hand, hand};
    return root;
}

// The road fix

void BuildRoadFixPieces(Object& stage) {
    AddMesh(stage, "Road", Models::BrokenRoad(RoadLength, RoadWidth));
    MeshRenderer* patch = AddMesh(stage, "Patch", Models::RoadPatch(PatchLength, RoadWidth - 1)).Get<MeshRenderer>();
    patch->Look.Paint = RoughAsphalt;
    patch->Look.CastsShadow = false;
    for (int i = 0; i < StepTriggers; ++i) {
        Object& step =
            stage.AddChild(fmt::format("Step{}", i + 1), {0, 0, FirstStep + StepSpacing * static_cast<float>(i)});
        auto& trigger = step.Add<BoxCollider>();
        trigger.IsTrigger = true;
        trigger.Size = {RoadWidth, 2, 0.6f};
    }
    AddMesh(stage, "RoadFixFinish", Models::Barrier(RoadWidth - 1), {0, 0, RoadLength / 2 - FinishFromEnd});

    Object& mixerObject = stage.AddChild("Mixer", MixerPlace);
    mixerObject.SetLocalRotation(Euler(0, -90, 0));
    auto& mixerCollider = mixerObject.Add<BoxCollider>();
    mixerCollider.Size = Vec3{2.2f, 3.4f, 5.6f} * MixerScale + Vec3(MixerGrip, 0, MixerGrip);
    mixerCollider.Center = AxisY * 1.7f * MixerScale;
    Object& mixerModel = AddMesh(mixerObject, "Model", Models::Mixer());
    mixerModel.SetLocalScale(MixerScale);
    auto& mixer = mixerObject.Add<MiniGamesRoadFixMixer>();
    mixer.DGAnim = AddBreath(mixerObject, mixerModel, 0.05f, 0.9f);

    const Vec3 chute = MixerPlace + mixerObject.LocalRotation() * (Models::MixerChute * MixerScale);
    Object& holder = stage.AddChild("AsphaltDrop", {chute.x, DropHeight, chute.z});
    Object& load = AddMesh(holder, "Asphalt", Models::AsphaltLoad(), {0, chute.y - DropHeight, 0});
    load.SetLocalScale(2);
    load.Hide();
    mixer.Asphalt = load;

    Object& lane = stage.AddChild("TruckLane", {0, TruckLaneHeight, 0});
    Object& truckObject = lane.AddChild("Truck", {0, -TruckLaneHeight, TruckStart});
    const MeshRef roller = Models::VehicleMesh(Models::Vehicle::RoadBuilder);
    AddMesh(truckObject, "Model", roller).SetLocalScale(TruckScale);
    // The whole of the roller as drawn, and a fingertip more, takes the press.
    const Vec3 drawn = roller->Extent.Size() * TruckScale;
    auto& body = truckObject.Add<BoxCollider>();
    body.Size = drawn + Vec3(TruckGrip, 0, TruckGrip);
    body.Center = roller->Extent.Center() * TruckScale;
    auto& truck = truckObject.Add<MiniGamesRoadFixTruck>();
    truck.AsphaltMeshRenderer = patch;
    truck.startColor = RoughAsphalt;
    truck.targetColor = LaidAsphalt;
    // Between the kerbs, and from where it starts to the barrier.
    truck.RoadFrom = {(drawn.x - RoadWidth) / 2, TruckStart};
    truck.RoadTo = {(RoadWidth - drawn.x) / 2, RoadLength / 2 - FinishFromEnd - drawn.z / 2};
}

Object& BuildRoadFixGame(GameScene& scene) {
    Object& root = AddRoot(scene, "RoadFixGame", RoadFixPlace);
    AddMesh(root, "Meadow", Models::Meadow());
    // A second, sparser row further out fills the sides of a wide window.
    for (int i = 0; i < TreesPerSide * 4; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const bool outer = i >= TreesPerSide * 2;
        const int pair = i / 2 % TreesPerSide;  // The trees stand in pairs across the road.
        const float z = RoadLength / 2 - RoadLength * (static_cast<float>(pair) + outer * 0.5f) / TreesPerSide;
        const float across = outer ? TreeRow * 2.4f + static_cast<float>(i % 5) * 3 : TreeRow;
        const Vec3 at{side * (across + static_cast<float>(i % 3) * 2.5f), 0, z};
        AddMesh(root, "Tree", Models::PropMesh(i % 4 ? Models::Prop::Tree : Models::Prop::Pine, i), at);
    }
    auto& game = root.Add<MiniGameRoadFixController>();
    game.TemplateObject = BuildRoadFixPieces;
    game.GameCamera = AddGameCamera(root, {2, 60, -22}, {2, 0, -1}, 40).Owner();
    game.HintText = AddHintBar(root, "RoadFixCanvas", "🚧 修补道路");
    game.HintTexts = {"点搅拌车，倒出沥青", "按住压路机，沿着路拖到终点"};
    Object& hands = AddElement(*root.Find("RoadFixCanvas"), "Hands");
    game.HintHands = {Kit::TapHand(hands, "TapHint"), Kit::DragHand(hands, "DragHint", {0, 440})};
    return root;
}

}  // namespace

std::vector<Ref<Object>> BuildFixItGames(GameScene& scene) {
    return {BuildMechanicGame(scene), BuildRoadFixGame(scene)};
}

}  // namespace tolltown

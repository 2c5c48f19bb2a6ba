/*
 * Builds the printing machine with its car, heads, effects and camera, and connects them to the
 * managers that run it. BuildPrinterMachine adds the managers first, since the helpers store what
 * they make in them. The heads, the finished car, the merge flyers and the camera arm all start
 * hidden, and showing them is left to the running game. The machine and its sparks are put on the
 * printer layer, the only one that this camera sees.
 */
#include "art/models/printer_machine.h"
#include "art/theme.h"
#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "printer/economy/game_economy_manager.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/visuals/machine_effects.h"
#include "scenes/printer/printer.h"
#include "shell/layers.h"
#include "shell/pool_manager.h"

namespace tolltown {
namespace {

// For the wires and the machine's frame, which are drawn without casting shadows.
constexpr Material Shadowless{.CastsShadow = false};
constexpr int Flyers = 6;

/// The camera walks slowly around the machine, so that every side of the car is seen growing.
class Orbit : public Component {
public:
    // Each time the arm is shown the walk starts afresh from the same angle. A full turn in 80
    // seconds is 4.5 degrees a second, and linear easing hides the seam between turns.
    void OnEnable() override {
        constexpr float StartAngle = 145;  // Ahead of the car, on its left.
        constexpr float SecondsPerTurn = 80;
        Owner().SetLocalRotation(Euler(0, StartAngle, 0));
        Tweens::Spin(Owner(), AxisY * -360.0f, SecondsPerTurn).Eased(Ease::Linear).Looped(Tween::Forever);
    }
    // Ends the endless tween, so that showing the arm again does not leave two of them turning it.
    void OnDisable() override { Tweens::Kill(Owner()); }
};

Camera& AddCamera(Object& machine) {
    // The arm is the pivot at the height of the car. The camera hangs from it about 114 units away
    // and faces it, so turning the arm alone carries the camera around.
    Object& arm = machine.AddChild("CameraArm", AxisY * 11.5f);
    arm.Add<Orbit>();
    auto& camera = arm.AddChild("PrinterCamera", {0, 50, -102}).LookAt(arm.Position()).Add<Camera>();
    camera.Near = 10;
    camera.Far = 400;
    camera.Sees = MaskOf(Layers::Printer);
    camera.Background = Color::Hex(0x33466C);
    camera.Light = {.SunDirection = {0.25f, -0.95f, -0.2f}, .Ambient = Color::Hex(0xD2DBF0)};
    // Hidden until the main manager shows its printer views, which also keeps the orbit at rest.
    arm.Hide();
    MainPrinterManager::Instance->PrinterViews.emplace_back(arm);
    return camera;
}

/// The four looks, each with its body and then the socket for the wire.
void AddLooks(Object& head) {
    // All sizes are built at once, and choosing among them is left to the user of the head. Heads
    // and merge flyers share this function, so a flyer can look like any head.
    constexpr float PlugLength = 2.5f;
    for (int size = 0; size < PrinterTypeCount; ++size) {
        Object& look = head.AddChild(fmt::format("Look{}", size));
        look.AddChild("Body").Add<MeshRenderer>(Models::PrinterHeadMesh(size));
        look.AddChild("Socket", AxisY * Models::PrinterHeadHeight(size)).AddChild("Plug", AxisY * PlugLength);
    }
}

PrinterHead& AddHead(Object& heads, int slot) {
    // Slots count from 0 but the names from 1, so slot 0 is Head1.
    Object& object = heads.AddChild(fmt::format("Head{}", slot + 1), Models::PrinterSlotPlace(slot));
    object.Hide();
    auto& head = object.Add<PrinterHead>();
    head.Movement = object.Add<PrinterHeadMovement>();
    head.Movement->HeadMesh = object.AddChild("HeadMesh");
    AddLooks(*head.Movement->HeadMesh);

    auto& wire = object.Add<HeadWireMovement>();
    // The wire has no mesh yet; the component keeps the renderer so that one can be set later.
    wire.ConnectedWire = object.AddChild("Wire").Add<MeshRenderer>(nullptr, Shadowless);
    for (int size = 0; size < PrinterTypeCount; ++size) {
        // The first number grows by 0.09 with each size: 0.36, 0.45, 0.54 and so on. The colour is
        // a lighter shade of the head's own, so wire and head match.
        wire.WireData[size] = {0.36f + 0.09f * static_cast<float>(size), Models::PrinterHeadColor(size).Lighter(0.35f)};
    }
    head.Movement->Wire = wire;
    return head;
}

void AddMergeEffects(Object& machine) {
    Object& flyers = machine.AddChild("MergeEffects");
    flyers.Add<MergeEffectGenerator>();
    // A fixed set of hidden flyers is made in advance, so a merge has no objects to build.
    for (int i = 0; i < Flyers; ++i) {
        Object& flyer = flyers.AddChild("Flyer");
        AddLooks(flyer);
        flyer.Hide();
    }
    PoolManager::Instance->AddPool(MergeEffectGenerator::ParticlePool, [](Object& sparks) {
        // The pool makes these objects, not the machine, so the layer is set here; on another one
        // the printer camera would not draw them.
        sparks.Layer = Layers::Printer;
        sparks.Add<ParticleSystem>(ParticleStyle{.Palette = {Theme::Gold, Theme::White, Theme::Orange},
                                                 .Burst = 45,
                                                 .Speed = {10, 18},
                                                 .Size = {0.6f, 1.1f},
                                                 .Spread = 180});
    });
}

ParticleSystem& AddConfetti(Object& machine) {
    const ParticleStyle confetti{.Palette = {Theme::Gold, Theme::Red, Theme::Teal, Theme::Purple, Theme::White},
                                 .Burst = 120,
                                 .Rate = 60,
                                 .Duration = 3,
                                 .Life = {2, 3},
                                 .Speed = {30, 55},
                                 .Size = {0.7f, 1.2f},
                                 .Spread = 45,
                                 .Radius = 8,
                                 .Gravity = 18,
                                 .Drag = 1.2f,
                                 .EndScale = 0.5f};
    return machine.AddChild("Confetti", AxisY * 12.0f).Add<ParticleSystem>(confetti);
}

void AddCar(Object& machine, PrinterManager& line) {
    constexpr float SilhouetteAlpha = 0.32f;
    auto& colors = machine.Add<PrinterChangeColors>();
    // One entry for each model, in the order of PrinterModels(), so an index into that list also
    // finds its colours.
    for (const PrinterModel& model : PrinterModels()) {
        const Color body = Models::VehicleColor(model.Look);
        // The first thread takes the model's glow, the next two the body's colour and the last a
        // darker shade of it.
        colors.Models.push_back({.Threads = {model.Glow, body, body, body.Darker(0.16f)},
                                 .SilhouetteColor = body.Lighter(0.6f).WithAlpha(SilhouetteAlpha),
                                 .CompletedCar = Models::VehicleMesh(model.Look)});
    }
    line.SilhouetteMesh = machine.AddChild("Silhouette").SetLocalScale(Models::PrintScale);
    // A single silhouette serves all models and only its colour differs. The finished car has a
    // mesh for each model, so its renderer starts without one.
    colors.SilhouetteMeshCar = line.SilhouetteMesh->Add<MeshRenderer>(Models::PrinterSilhouette());
    line.RealMesh = machine.AddChild("FinishedCar").SetLocalScale(Models::PrintScale);
    colors.CompletedMeshCar = line.RealMesh->Add<MeshRenderer>();
    line.RealMesh->Hide();

    auto& core = machine.AddChild("CarCore", AxisY * 6.5f).Add<CapsuleCollider>();
    core.Radius = 8.2f;
    // Tied to the radius, 2 * 8.2 = 16.4, so that changing the radius keeps the capsule's
    // proportions.
    core.Height = 2 * core.Radius;
    core.SetEnabled(false);  // Only its shape is wanted.
    line.BoundCapsule = core;
}

}  // namespace

void BuildPrinterMachine(GameScene& scene, Object& place) {
    // Read on the first call and kept until the program ends, so building the scene again does not
    // load the file again.
    static const std::vector<ThreadPiece> threads = ReadThreadPieces(Content::Load(ThreadsFile));
    auto& line = scene.AddManager<PrinterManager>("PrinterManager");
    line.Dress.Pieces = threads;
    scene.AddManager<GameEconomyManager>("GameEconomyManager");
    auto& wallet = scene.AddManager<PrinterMoneyManager>("PrinterMoneyManager");

    Object& machine = place.AddChild("Machine");
    // Set before the parts are added, as the printer camera sees no other layer.
    machine.Layer = Layers::Printer;
    machine.Add<PrintingMachineRotation>();
    machine.AddChild("Bed").Add<MeshRenderer>(Models::PrinterBed(), Shadowless);
    machine.AddChild("Gantry").Add<MeshRenderer>(Models::PrinterGantry(), Shadowless);
    machine.AddChild("ThreadParent").Add<MeshCombine>();
    AddCar(machine, line);
    Object& heads = machine.AddChild("Heads");
    // Added in slot order, so a head's index in AllPrinters is its slot.
    for (int slot = 0; slot < Models::PrinterSlots; ++slot) line.AllPrinters.emplace_back(AddHead(heads, slot));
    AddMergeEffects(machine);
    line.FinishConfetti = AddConfetti(machine);
    wallet.PrinterCamera = AddCamera(machine);
}

}  // namespace tolltown

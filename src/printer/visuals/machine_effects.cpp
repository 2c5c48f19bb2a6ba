/*
 * Plays the machine's cosmetic motion: a look-alike of a merged head leaps into the head that
 * absorbs it, the finished car is uncovered by a rising cut, and the machine turns under a drag. A
 * flyer's active flag is what marks it as busy, so hiding it in Land frees it for the next merge.
 * SetSelectedPrinterColors stops a running reveal and puts the cut back to zero, the height from
 * which TweenColor starts.
 */
#include "printer/visuals/machine_effects.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "printer/line/printer_head.h"
#include "printer/print_job.h"
#include "shell/pool_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/utilities.h"

namespace tolltown {

void MergeEffectGenerator::ShowEffect(const PrinterHead& target, const PrinterHead& absorbed) {
    constexpr float JumpHeight = 1;
    constexpr float FlightSeconds = 1;

    auto flyers = Owner().Children();
    const auto idle = std::ranges::find_if_not(flyers, &Object::IsActive);
    if (idle == flyers.end()) return;

    Object& flyer = *idle;
    // The type's number is the child index, so a flyer's looks must stand in the order of the
    // type's values.
    Object& shown = flyer.Child(static_cast<int>(absorbed.Type()));
    shown.SetLocalScale(absorbed.Look(absorbed.Type()).LocalScale());
    for (Object& look : flyer.Children()) look.SetActive(&look == &shown);
    Utilities::CopyTransform(flyer, *absorbed.Movement->HeadMesh);
    flyer.Show();

    const Ref<Object> goal = target.Movement->HeadMesh;
    // The landing place is read once, at take-off, but the goal's rotation anew at each update.
    Tweens::Jump(flyer, goal->Position(), JumpHeight, 1, FlightSeconds)
        .OnUpdate([&flyer, goal] { flyer.SetRotation(Slerp(flyer.Rotation(), goal->Rotation(), Time::Delta())); })
        .Then([this, &flyer] { Land(flyer); });
}

void MergeEffectGenerator::Land(Object& flyer) {
    constexpr float SparkSeconds = 1;
    flyer.Hide();
    Ref<Object> sparks = PoolManager::Instance->GetObjectFromPool(ParticlePool);
    sparks->SetPosition(flyer.Position()).Get<ParticleSystem>()->Play();
    // Unscaled time brings the sparks back to the pool even while the game's time stands still.
    AfterUnscaled(SparkSeconds, [sparks] { PoolManager::Instance->SendObjectToPool(*sparks, ParticlePool); });
}

void PrinterChangeColors::SetSelectedPrinterColors(int model) {
    if (model == PrintJob::NoModel) return;
    const PrinterColors& colors = Models.at(model);
    // A reveal still running would overwrite the zero cut set below.
    Tweens::Kill(this);
    MeshCombine::Instance->Palette = colors.Threads;
    SilhouetteMeshCar->Look.Paint = colors.SilhouetteColor;
    CompletedMeshCar->Shape = colors.CompletedCar;
    CompletedMeshCar->Look.CutOffHeight = 0;
}

void PrinterChangeColors::TweenColor() {
    constexpr float RoofHeight = 2;  // In the car's own units.
    Tweens::Value(this, 0, RoofHeight, RevealSeconds, [this](float height) {
        // The cut is a world height, so the car's place and scale count at each step.
        CompletedMeshCar->Look.CutOffHeight = CompletedMeshCar->Owner().ToWorld(AxisY * height).y;
    }).Eased(Ease::Linear);
}

void PrintingMachineRotation::Update() {
    if (!GameStateManager::Instance->CheckGameState(GameStates::BONE_PRINTER)) return;
    const float touch = Input::PointerPosition().x / Device::ScreenSize().x;
    if (Input::PointerDown()) {
        _startTouch = touch;
        _startRotation = ToEuler(Owner().LocalRotation()).y;
    }
    // Measured from the start of the drag, not summed per frame: from 0.25 to 0.75 of the width at
    // -180 gives -90 degrees.
    if (Input::PointerHeld()) Owner().SetLocalRotation(Euler(0, _startRotation + (touch - _startTouch) * Speed, 0));
}

}  // namespace tolltown

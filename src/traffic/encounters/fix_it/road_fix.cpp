/*
 * Runs the road repair in two states. A press on the mixer drops the asphalt, and the end of that
 * tween changes the state to Truck, which lets the roller be dragged. Each trigger the roller
 * enters raises step, which sets the asphalt's colour and finally wins the game.
 */
#include "traffic/encounters/fix_it/road_fix.h"

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

MiniGameRoadFixController& Game() {
    return *MiniGameRoadFixController::Instance;
}

bool Is(MiniGameRoadFixController::RoadFixStates state) {
    return Game().RoadFixState == state;
}

}  // namespace

void MiniGameRoadFixController::OnEnable() {
    RoadFixState = RoadFixStates::Mixer;
    Show();
}

void MiniGameRoadFixController::ChangeState(RoadFixStates state) {
    RoadFixState = state;
    RoadFixStateChangedEvent.Fire();
}

Object* MiniGameRoadFixController::HintTarget() const {
    if (!_gameElements) return nullptr;
    if (RoadFixState == RoadFixStates::Mixer) {
        const MiniGamesRoadFixMixer* mixer = _gameElements->GetInChildren<MiniGamesRoadFixMixer>();
        // Completed is set only when the load has landed, so the hand stays at the mixer while it
        // tips.
        return mixer && !mixer->Completed ? &mixer->Owner() : nullptr;
    }
    const MiniGamesRoadFixTruck* truck = _gameElements->GetInChildren<MiniGamesRoadFixTruck>();
    // The hand goes away while the pointer is held, and returns if the player lets go before the
    // road is done.
    return truck && !Input::PointerHeld() ? &truck->Owner() : nullptr;
}

std::optional<Vec3> MiniGameRoadFixController::HintComesFrom(const Object& target) const {
    if (!target.Get<MiniGamesRoadFixTruck>() || !Cam()) return std::nullopt;
    // A point one unit to the camera's right of the roller, from which the hand keeps away, so it
    // ends up on the left.
    return target.Position() + Cam()->Owner().Right();
}

std::optional<float> MiniGameRoadFixController::HintGapFromDrawn(const Object& target) const {
    if (!target.Get<MiniGamesRoadFixMixer>()) return std::nullopt;
    return MiniGamesRoadFixMixer::HintGapUnits * Ui::ScreenScale();
}

void MiniGamesRoadFixMixer::Start() {
    Game().RoadFixStateChangedEvent.Subscribe(this, &MiniGamesRoadFixMixer::OnStateChanged);
    // OnEnable() sets the first state without firing the event, so the mixer has to read it here
    // to start its motion.
    OnStateChanged();
}

void MiniGamesRoadFixMixer::OnDisable() {
    if (MiniGameRoadFixController::Instance) Game().RoadFixStateChangedEvent.Unsubscribe(this);
}

void MiniGamesRoadFixMixer::OnStateChanged() {
    PlayPieceAnimation(DGAnim, Is(MiniGameRoadFixController::RoadFixStates::Mixer));
}

void MiniGamesRoadFixMixer::OnPress() {
    // Completed stays false for the two seconds of the tween; _tipping blocks a second press
    // during that time.
    if (Completed || _tipping || !Is(MiniGameRoadFixController::RoadFixStates::Mixer)) return;
    _tipping = true;
    Asphalt->Show();
    Tweens::LocalMoveAxis(Asphalt, 1, TippedHeight, TipSeconds).Eased(Ease::InOutQuad).Then([this] {
        Completed = true;
        Game().ChangeState(MiniGameRoadFixController::RoadFixStates::Truck);
    });
}

void MiniGamesRoadFixTruck::Start() {
    Cam = Game().Cam();
}

void MiniGamesRoadFixTruck::Update() {
    if (!AsphaltMeshRenderer) return;
    // With a stepValue of 0.1, three triggers give 0.3 of the way to targetColor and ten give all
    // of it. The colour is worked out afresh from startColor, so repeated updates do not add up.
    const float laid = std::clamp(stepValue * static_cast<float>(std::min(step, StepsToLay)), 0.0f, 1.0f);
    AsphaltMeshRenderer->Look.Paint = startColor + (targetColor - startColor) * laid;
}

void MiniGamesRoadFixTruck::OnPress() {
    _grabbed = Cam && Is(MiniGameRoadFixController::RoadFixStates::Truck);
    if (!_grabbed) return;
    mZCoord = Cam->WorldToScreen(Owner().Position()).z;
    // Keeps the distance between finger and roller, so that the roller does not jump to the finger
    // when it is grabbed.
    mOffset = Owner().Position() - PointUnderPixel(*Cam, Input::PointerPosition(), mZCoord);
}

void MiniGamesRoadFixTruck::OnPressDrag() {
    if (!_grabbed || !Is(MiniGameRoadFixController::RoadFixStates::Truck)) return;
    Owner().SetPosition(PointUnderPixel(*Cam, Input::PointerPosition(), mZCoord) + mOffset);
    const Vec3 local = Owner().LocalPosition();
    // The drag is set in world space but limited in the parent's space, where the road's bounds
    // are given. RoadFrom must not exceed RoadTo on either axis, as std::clamp requires. The y of
    // both bounds limits z.
    Owner().SetLocalPosition(
        {std::clamp(local.x, RoadFrom.x, RoadTo.x), RoadHeight, std::clamp(local.z, RoadFrom.y, RoadTo.y)});
}

// The twelfth entry wins, two after the colour is full. Entries count whichever collider is met,
// and the test for equality lets later ones pass without effect.
void MiniGamesRoadFixTruck::OnTriggerEnter(Collider& /*other*/) {
    // Two triggers entered in one step must not win the game twice.
    if (++step == StepsToWin + 1) Game().MiniGameOver();
}

}  // namespace tolltown

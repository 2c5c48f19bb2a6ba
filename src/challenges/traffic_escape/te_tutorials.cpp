#include "challenges/traffic_escape/te_tutorials.h"

#include "challenges/levels/board.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "engine/storage/prefs.h"
#include "engine/ui/hint.h"

namespace tolltown {
namespace {

constexpr auto TutorialKey = "TE_Tutorial";
constexpr int LastTutorialLevel = 2;
constexpr float HandDelay = 0.25f;
// The fingertip lies a little inside the car's edge, where a tap takes it; the hand hangs outside.
constexpr float HandGapPixels = -14;
constexpr float IntroductionDelay = 1;
constexpr float FlightSeconds = 1;
constexpr float LandedScale = 0.4f;

}  // namespace

void TE_TutorialManager::SetHandTutorialBool(const LevelData& level) {
    if (TE_LevelController::Instance->LevelNumber > LastTutorialLevel) Prefs::SetFlag(TutorialKey, false);
    Tutorial = Prefs::GetFlag(TutorialKey, true) && level.Mode != ChallengeLevelModes::EPIC;
    ClickableCar = nullptr;
}

void TE_TutorialManager::HandTutorialStart() {
    if (!Tutorial) return;
    Tweens::Delay(TE_LevelCreator::Instance->LevelParent(), HandDelay,
                  [this] { ClickableCar = TE_LevelController::Instance->FindCarThatCanFinishRoad(); });
}

void TE_TutorialManager::CarRefused() {
    constexpr Vec3 HandPulse{0.35f, 0.35f, 0};
    constexpr float HandPulseSeconds = 0.6f;
    if (RefusalNote) PopBubble(*RefusalNote);
    if (!Hand->IsActive() || Tweens::IsTweening(Hand)) return;
    Tweens::PunchScale(Hand, HandPulse, HandPulseSeconds, 2);
}

void TE_TutorialManager::LateUpdate() {
    Hand->SetActive(ClickableCar && ClickableCar->IsRunning() && ClickableCar->IsStanding());
    if (!Hand->IsActive()) return;
    // Beside the car, at the middle of a long side, so that neither its arrow's head nor its tail is covered: on the
    // side away from its turn, or for a car that goes straight on, the side towards which a hand hangs at rest.
    const Camera& camera = *TE_CarInputManager::Instance->Cam;
    const Object& car = ClickableCar->Owner();
    const Vec3 right = glm::cross(AxisY, car.Forward());
    const float turn = ClickableCar->Turn();
    const Vec2 seen = Vec2(camera.WorldToScreen(car.Position() + right)) - Vec2(camera.WorldToScreen(car.Position()));
    const float lean = glm::radians(HandLeanDegrees);
    const bool fromTheRight = turn != 0 ? turn < 0 : glm::dot(seen, Vec2(std::sin(lean), -std::cos(lean))) >= 0;
    PointFromBeside(*Hand, camera, car, car.Position() - (fromTheRight ? right : -right), HandGapPixels);
}

void TE_JokerTutorialManager::TryShowFirstJokerInfos() {
    for (const Introduction& introduction : Introductions) introduction.Popup->Hide();
    const auto due = std::ranges::find_if(Introductions, [](const Introduction& introduction) {
        return !Prefs::GetFlag(introduction.Joker->ShowedPlayerPrefName);
    });
    if (due == Introductions.end() || TE_LevelController::Instance->LevelNumber < due->FromLevel) return;
    // Its backdrop keeps taps from the cars and the jokers.
    Tweens::Delay(TE_LevelCreator::Instance->LevelParent(), IntroductionDelay, [popup = due->Popup] { popup->Show(); });
}

void TE_JokerTutorialManager::Claim(std::size_t index) {
    const Introduction& claimed = Introductions.at(index);
    Prefs::SetFlag(claimed.Joker->ShowedPlayerPrefName, true);
    claimed.Flyer->SetPosition(claimed.Picture->Position()).SetLocalScale(1).Show();
    claimed.Popup->Hide();
    Tweens::Scale(claimed.Flyer, LandedScale, FlightSeconds);
    Tweens::Move(claimed.Flyer, claimed.Joker->Owner().Position(), FlightSeconds).Then([claimed] {
        claimed.Flyer->Hide();
        claimed.Joker->IncreaseJokerAmount(1);
    });
}

}  // namespace tolltown

/*
 * Switches panels with the game state, reports a win or a loss to the level menu, and runs the
 * hand that shows the player which car to swipe. The hand's car is picked by
 * TryShowExitCarTutorial; after HandDelay, ExitCarTutorial loops the gesture until TurnOffTutorial
 * clears the flags. The rewards at the end either add moves to the running level or build it
 * afresh.
 */
#include "challenges/parking_jam/pj_panels.h"

#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_manager.h"
#include "engine/platform/random.h"

namespace tolltown {
namespace {

constexpr float HandStepSeconds = 0.5f;
constexpr float HandLift = 1;  // Above the car's roof.

PJ_LevelMenuManager& Hub() {
    return *PJ_LevelMenuManager::Instance;
}

}  // namespace

void PJ_UiManager::SetGameState(PJ_GameStates state) {
    using enum PJ_GameStates;
    // At most one panel is left active. A result is reported before its panel shows, and each call
    // with Complete or Fail reports it again.
    SetActive({GamePanel, SettingsPanel, CompletePanel, FailPanel}, false);
    if (state == Complete) Hub().SelectedLevelCompleted();
    if (state == Fail) Hub().SelectedLevelFailed();
    GamePanel->SetActive(state == Game);
    SettingsPanel->SetActive(state == Settings);
    CompletePanel->SetActive(state == Complete);
    FailPanel->SetActive(state == Fail);
}

void PJ_GamePanel::SetLevelNumber() {
    LevelText->Set(fmt::format("LVL {}", PJ_LevelController::Instance->LevelNumber));
}

void PJ_GamePanel::SetLevelModeText(ChallengeLevelModes mode) {
    LevelModeText->Set(NameOf(mode));
}

void PJ_GamePanel::SettingsButton() {
    PJ_GameStateController::Instance->ChangeGameState(PJ_GameStates::Settings);
}

void PJ_SettingsPanel::ExitButton() {
    PJ_GameStateController::Instance->ChangeGameState(PJ_GameStates::Game);
}

void PJ_LevelCompletePanel::NextLevelButtonOnClick() {
    Hub().CollectLevelEndRewards();
    Hub().ReturnMainGame();
}

void PJ_LevelCompletePanel::DoubleRewardNexLevelButton() {
    Hub().CollectLevelEndRewardsDouble();
    Hub().ReturnMainGame();
}

void PJ_LevelFailPanel::OnEnable() {
    // The cause is read only here, so it must be set before the panel is enabled. Any cause but
    // OutOfMoves shows the pedestrian title and offers no extra moves.
    const bool outOfMoves = PJ_GameStateController::Instance->FailCause == PJ_FailCauses::OutOfMoves;
    SetActive({OutOfMovesFailTitle, AddMoveButton}, outOfMoves);
    PedestrianFailTitle->SetActive(!outOfMoves);
}

void PJ_TutorialManager::FirstLevelTutorial() {
    const PJ_LevelController& level = *PJ_LevelController::Instance;
    if (level.LevelNumber == 1 && !level.CurrentLevelData->IsEpic) {
        TryShowExitCarTutorial();
    } else {
        TurnOffTutorial();
    }
}

// True means that the hand is showing or due; false, that no car is left, none can leave, or the
// one found is still moving.
bool PJ_TutorialManager::TryShowExitCarTutorial() {
    if (PJ_GameStateController::Instance->OnStageCars.empty()) {
        TurnOffTutorial();
        return false;
    }
    const std::optional<ExitableCar> found = GetCanTheExitableCar();
    if (!found) return false;
    PJ_CarController& car = *found->Car;
    // The same car in the same place keeps its running gesture or pending delay. Once it has
    // moved, the hand must start again from its new position.
    if (IsTutorialPlaying && CurrentTutorialCar == &car && car.Owner().Position() == _currentCarPos) return true;
    if (car.IsMove()) return false;
    CurrentTutorialCar = car;
    CurrentCarExitableDirection = found->Way;
    _currentCarPos = car.Owner().Position();
    // Set before the delay, while IsAnimOn waits until after it, so that calls in between count
    // the hand as already due.
    IsTutorialPlaying = true;
    Tweens::Delay(*PJ_LevelCreator::Instance->LevelGameobject(), HandDelay, [this] {
        IsAnimOn = true;
        ExitCarTutorial();
    });
    return true;
}

void PJ_TutorialManager::TurnOffTutorial() {
    // Read before the flags are cleared: the hint booster rechecks its count only if a hand was on
    // or due.
    const bool wasOn = IsAnimOn || IsTutorialPlaying;
    Tweens::Kill(Hand);
    Hand->Hide();
    IsAnimOn = false;
    IsTutorialPlaying = false;
    // A hidden hand shows no car: the next call starts afresh.
    CurrentTutorialCar = nullptr;
    if (wasOn && PJ_BoosterManager::Instance->HintBooster) PJ_BoosterManager::Instance->HintBooster->CheckCount();
}

void PJ_TutorialManager::TutorialCheck(const PJ_CarController& car) {
    // Only the shown car, moving in the shown direction, ends the gesture here; other moves leave
    // it running.
    if (IsTutorialPlaying && CurrentTutorialCar == &car && car.SendMyMoveDirection() == CurrentCarExitableDirection)
        TurnOffTutorial();
}

Vec3 PJ_TutorialManager::ScreenPointOf(Vec3 world) const {
    return {Vec2(PJ_LevelCreator::Instance->Cam->WorldToScreen(world + AxisY * HandLift)), 0};
}

void PJ_TutorialManager::ExitCarTutorial() {
    Object& hand = *Hand;
    // The sequence below ends by calling this method again, so each round of 3 * 0.5 = 1.5 seconds
    // works out its screen points afresh. The loop stops once IsAnimOn is false or the car is
    // gone.
    Tweens::Kill(hand);
    if (!IsAnimOn || !CurrentTutorialCar) return;
    const Vec3 car = CurrentTutorialCar->Owner().Position();
    hand.SetLocalScale(DefaultScale).SetPosition(ScreenPointOf(car)).Show();
    const Vec3 target = ScreenPointOf(car + CurrentCarExitableDirection * DirectionMultiply);
    Sequence(hand)
        .Append(Tweens::Scale(hand, DefaultSmallScale, HandStepSeconds))
        .Append(Tweens::Move(hand, target, HandStepSeconds))
        .Append(Tweens::Scale(hand, DefaultScale, HandStepSeconds))
        .Call([this] { ExitCarTutorial(); });
}

void OnEnableScaleAnimation(Object& object) {
    const Vec3 size = object.LocalScale();
    Tweens::Kill(object);
    // Both factors apply to the size on entry, not to each other, and the last step returns to it.
    // The whole pulse takes 0.5 to 0.95 seconds.
    const float shrink = Random.Range(0.85f, 0.95f), grow = Random.Range(1.15f, 1.25f);
    Sequence(object)
        .Append(Tweens::Scale(object, size * shrink, Random.Range(0.1f, 0.25f)))
        .Append(Tweens::Scale(object, size * grow, Random.Range(0.2f, 0.35f)))
        .Append(Tweens::Scale(object, size, Random.Range(0.2f, 0.35f)));
}

void Rewarded_PJ_Move::Grant() {
    PJ_LevelController::Instance->IncreaseMoveCount(Moves);
    PJ_GameStateController::Instance->ChangeGameState(PJ_GameStates::Game);
}

void Rewarded_PJ_Retry::Grant() {
    Hub().RestartLevel();
}

}  // namespace tolltown

/*
 * Switches the panels of a running level and carries out what their buttons, the countdown and the
 * reward videos ask for. ChangeGameState is the hub: it reports a win or a loss to
 * Challenge_TE_Manager and then shows the matching panel. The countdown, the tester's level jump
 * and the video for more moves all finish by calling it, while leaving a won level or retrying
 * goes to Challenge_TE_Manager instead.
 */
#include "challenges/traffic_escape/te_panels.h"

#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto VibrationOffKey = "Vibrate";  // 0 means that it is on.

}  // namespace

void TE_UiManager::ChangeGameState(TE_GameState state) {
    using enum TE_GameState;
    // MainMenu matches none of the four panels, so in that state they all stay hidden.
    SetActive({GamePanel, CompletePanel, FailPanel, SettingsPanel}, false);
    CurrentGameState = state;
    // Win and loss are reported before their panel appears, and on each call: entering the same
    // state twice reports twice.
    if (state == LevelComplete) Challenge_TE_Manager::Instance->SelectedLevelCompleted();
    if (state == LevelFail) Challenge_TE_Manager::Instance->SelectedLevelFailed();
    GamePanel->SetActive(state == Game);
    CompletePanel->SetActive(state == LevelComplete);
    FailPanel->SetActive(state == LevelFail);
    SettingsPanel->SetActive(state == Settings);
}

void TE_GamePanel::SetLevel(int number, ChallengeLevelModes mode) {
    LevelName->Set(fmt::format("LVL {}", number));
    LevelModeText->Set(NameOf(mode));
}

void TE_LevelCompletePanel::NextLevelButton() {
    Challenge_TE_Manager::Instance->CollectLevelEndRewards();
    Leave();
}

void TE_LevelCompletePanel::NextLevelDoubleButton() {
    Challenge_TE_Manager::Instance->CollectLevelEndRewardsDouble();
    Leave();
}

void TE_LevelCompletePanel::Leave() {
    Challenge_TE_Manager::Instance->ReturnMainGame();
    TE_JokerManager::Instance->SaveJokerAmounts();
}

void TE_SettingsPanel::ExitButtonOnClick() {
    const int level = ParseInt(LevelInput->Get()).value_or(0);
    LevelInput->Set("");
    // Empty or unreadable text has become 0 and starts nothing. Neither does 40000, since an int16
    // ends at 32767.
    if (level > 0 && std::in_range<std::int16_t>(level))
        TE_LevelController::Instance->StartLevelWithIndex(level, false);
    TE_UiManager::Instance->ChangeGameState(TE_GameState::Game);
}

void TE_SettingsPanel::RestartGame() {
    Prefs::DeleteAll();
    TE_LevelController::Instance->StartLevelWithIndex(1, false);
}

void TE_VibrateController::Start() {
    SetVibrate(Prefs::GetInt(VibrationOffKey) == 0);
}

void TE_VibrateController::VibrateButtonOnClick() {
    // The image doubles as the switch's state: shown means on, so a press asks for the opposite.
    SetVibrate(!VibrateImage->IsActive());
}

void TE_VibrateController::SetVibrate(bool on) {
    Prefs::SetFlag(VibrationOffKey, !on);
    VibrateImage->SetActive(on);
    NoVibrateImage->SetActive(!on);
}

// Set the time before the timer is started: with _timer still at 0, the first running frame loses
// the level.
void TE_TimerController::Update() {
    if (!_timerState) return;
    _timer -= Time::Delta();
    // The last frame usually overshoots zero; the clamp keeps a negative time off the screen. 125
    // seconds read as 2:05.
    const int seconds = std::max(ToInt(_timer), 0);
    TimerText->Set(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    if (_timer > 0) return;
    // Stopped before the state changes, so that the loss is reported once and not on every later
    // frame.
    _timerState = false;
    TE_UiManager::Instance->ChangeGameState(TE_GameState::LevelFail);
}

void TE_CameraController::SetPosition(Vec3 position) {
    // A shake still running would go on moving the holder away from the new position.
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(position);
}

void TE_CameraController::Shake() {
    Tweens::ShakePosition(Owner(), Vec3(1), 0.2f, 5);
}

void Rewarded_TE_Move::Grant() {
    TE_MoveCountController::Instance->SetMoveCount(Moves);
    TE_CarInputManager::Instance->RayIgnore = false;
    TE_UiManager::Instance->ChangeGameState(TE_GameState::Game);
}

void Rewarded_TE_Retry::Grant() {
    Challenge_TE_Manager::Instance->RestartLevel();
}

}  // namespace tolltown

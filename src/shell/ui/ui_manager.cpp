/*
 * Shows the canvas that fits the game state and keeps the sound and haptics switches in step with
 * their stored flags. Each state change that switches canvases goes through DisableAllCanvases,
 * which also works out afresh whether the city's screen shows. The buttons for retrying and going
 * on pass straight to LevelManager.
 */
#include "shell/ui/ui_manager.h"

#include "economy/saved_keys.h"
#include "engine/storage/prefs.h"
#include "shell/level/level_manager.h"
#include "shell/sound_manager.h"

namespace tolltown {

void UIManager::SwitchPictures::Show(bool on) const {
    SetActive(On, on);
    SetActive(Off, !on);
}

void UIManager::Start() {
    GameStateDependency::Start();
    // A flag that was never stored counts as on, and SetHaptics then stores it.
    SetHaptics(Prefs::GetFlag(VibrationManager::HapticsActiveKey, true));
    SoundButtonImage.Show(SoundManager::IsSoundActive());
}

void UIManager::OnStateChangeCallback(GameStates) {
    if (LevelNumberText) LevelNumberText->Set(fmt::format("等级 {}", LevelManager::Instance->GetLevelNumber()));
}

void UIManager::DisableAllCanvases() {
    SetActive({MainMenuCanvas, StageCompleteCanvas, StageFailCanvas}, false);
    auto shown = [](const Object* canvas) { return canvas && canvas->IsActive(); };
    const bool printing = shown(PrinterCanvas) || shown(PrinterCompleteCanvas);
    const bool elsewhere = std::ranges::any_of(ScenesInsteadOfTheCity, shown);
    // The city's screen is decided from what is open now, so whatever opens or closes the printer,
    // the map or another scene needs a new call for it to follow.
    SetActive(GamePlayCanvas,
              !printing && !elsewhere && !shown(StatesMapCanvas) && Prefs::Has(SavedKeys::CompletedRoads));
}

void UIManager::ShowOnly(Object* canvas) {
    // Hiding comes first, as the canvas to show is itself one of those hidden.
    DisableAllCanvases();
    SetActive(canvas, true);
}

void UIManager::OnClick_SoundButton() {
    bool on = !SoundManager::IsSoundActive();
    Prefs::SetFlag(SoundManager::SoundActiveKey, on);
    if (on) {
        SoundManager::Instance->PlayBGM();
    } else {
        SoundManager::Instance->StopBGM();
    }
    SoundButtonImage.Show(on);
}

void UIManager::OnClick_HapticButton() {
    SetHaptics(!Prefs::GetFlag(VibrationManager::HapticsActiveKey, true));
}

// Changes the running switch, the stored flag and the picture together, so that the three agree at
// start and after each click.
void UIManager::SetHaptics(bool on) {
    VibrationManager::canVibrate = on;
    Prefs::SetFlag(VibrationManager::HapticsActiveKey, on);
    HapticButtonImage.Show(on);
}

void UIManager::OnReloadButtonClicked() {
    LevelManager::Instance->RetryLevel();
}

void StageCompleteController::OnLevelCompleteNextButtonClicked() {
    LevelManager::Instance->NextLevel();
}

void StageFailController::OnLevelFailRetryButtonClicked() {
    LevelManager::Instance->RetryLevel();
}

}  // namespace tolltown

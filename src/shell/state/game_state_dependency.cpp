/*
 * Connects a component's virtual callbacks to the controller's events when it starts: one general
 * callback for every change, and one callback for each single state through a table.
 */
#include "shell/state/game_state_dependency.h"

namespace tolltown {

void GameStateDependency::Start() {
    using enum GameStates;
    using Self = GameStateDependency;
    // The pointers name this class, but a call through a pointer to a virtual member picks the
    // override, so a subclass needs no table of its own. A new state needs a row here, or its
    // callback is never subscribed.
    static constexpr std::pair<GameStates, void (Self::*)()> Callbacks[] = {
        {MAIN_MENU, &Self::OnStateChangeMainMenuCallback},
        {PLAYING, &Self::OnStateChangePlayingCallback},
        {LEVEL_COMPLETE, &Self::OnStateChangeLevelCompleteCallback},
        {LEVEL_FAIL, &Self::OnStateChangeLevelFailCallback},
        {FINAL_MOMENTUM, &Self::OnStateChangeFinalMomentumCallback},
        {PAUSE, &Self::OnStateChangePauseCallback},
        {SETTINGS, &Self::OnStateChangeSettingsCallback},
        {ORGAN_PRINTER, &Self::OnStateChangeOrganPrinterCallback},
        {ORGAN_FIX, &Self::OnStateChangeOrganFixCallback},
        {VEIN_FIX, &Self::OnStateChangeVeinFixCallback},
        {HEART_ATTACK, &Self::OnStateChangeHeartAttackCallback},
        {MUSCLE_PRINTER, &Self::OnStateChangeMusclePrinterCallback},
        {BONE_PRINTER, &Self::OnStateChangeBonePrinterCallback},
    };

    GameStateController& controller = *GameStateController::Instance;
    controller.OnGameStateChange.Subscribe(this, &Self::OnStateChangeCallback);
    for (auto [state, callback] : Callbacks) controller.OnGameStateChangeTo(state).Subscribe(this, callback);
}

}  // namespace tolltown

#pragma once

#include "shell/state/game_state.h"

namespace tolltown {

/// The base of components that listen to the game state. They hear it from their start on, also while hidden, and
/// every listener's general callback runs before anybody's callback for the one state.
class GameStateDependency : public Component {
public:
    /// An override must call this one.
    void Start() override;

    virtual void OnStateChangeCallback(GameStates /*state*/) {}
    virtual void OnStateChangeMainMenuCallback() {}
    virtual void OnStateChangePlayingCallback() {}
    virtual void OnStateChangeLevelCompleteCallback() {}
    virtual void OnStateChangeLevelFailCallback() {}
    virtual void OnStateChangeFinalMomentumCallback() {}
    virtual void OnStateChangePauseCallback() {}
    virtual void OnStateChangeSettingsCallback() {}
    virtual void OnStateChangeOrganPrinterCallback() {}
    virtual void OnStateChangeOrganFixCallback() {}
    virtual void OnStateChangeVeinFixCallback() {}
    virtual void OnStateChangeHeartAttackCallback() {}
    virtual void OnStateChangeMusclePrinterCallback() {}
    virtual void OnStateChangeBonePrinterCallback() {}
};

}  // namespace tolltown

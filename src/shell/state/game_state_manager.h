#pragma once

#include "shell/state/game_state.h"

namespace tolltown {

/// The game's way to read and change its state. Every scene begins in MAIN_MENU.
class GameStateManager : public Manager<GameStateManager> {
public:
    /// Logs the change; every listener has run when this returns.
    void ChangeState(GameStates state);
    GameStates GetCurrentGameState() const { return _gameStateAdapter.GetCurrentGameState(); }
    bool CheckGameState(GameStates state) const { return _gameStateAdapter.CheckGameState(state); }

    void Start() override { _gameStateAdapter.ChangeGameState(GameStates::MAIN_MENU); }

private:
    GameStateAdapter _gameStateAdapter;
};

/// The one question that gameplay asks of the state.
inline bool IsGamePaused() {
    const GameStateController* controller = GameStateController::Instance;
    return controller && controller->GameStateData.CurrentGameState == GameStates::PAUSE;
}

}  // namespace tolltown

/*
 * Logs the state with the clock time before changing it, so a value that is no state appears as
 * UNKNOWN before the throw.
 */
#include "shell/state/game_state_manager.h"

#include "engine/platform/clock.h"

namespace tolltown {

void GameStateManager::ChangeState(GameStates state) {
    DateParts now = ToParts(Clock::Now());
    Log::Info("<color=#00FF00> ChangeState {} {}:{:02}:{:02} </color>", NameOf(state), now.Hour, now.Minute,
              now.Second);
    _gameStateAdapter.ChangeGameState(state);
}

}  // namespace tolltown

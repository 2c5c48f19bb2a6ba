// The states of the whole game, and the one place where the current one is kept and announced.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace tolltown {

enum class GameStates : std::uint8_t {
    MAIN_MENU,
    PLAYING,
    PAUSE,
    SETTINGS,
    LEVEL_COMPLETE,
    LEVEL_FAIL,
    FINAL_MOMENTUM,
    ORGAN_PRINTER,
    ORGAN_FIX,
    VEIN_FIX,
    HEART_ATTACK,
    MUSCLE_PRINTER,
    BONE_PRINTER,
};

inline constexpr int GameStateCount = static_cast<int>(GameStates::BONE_PRINTER) + 1;

std::string_view NameOf(GameStates state);

struct GameStateDataScriptable {
    GameStates PrevGameState = GameStates::MAIN_MENU;
    GameStates CurrentGameState = GameStates::MAIN_MENU;

    /// Records a state without announcing it.
    void ChangeState(GameStates state) { PrevGameState = std::exchange(CurrentGameState, state); }
};

/// Holds the state and the events that announce it. Any state may follow any other, itself included.
class GameStateController : public Manager<GameStateController> {
public:
    GameStateDataScriptable GameStateData;
    Event<GameStates> OnGameStateChange;

    /// Fires after OnGameStateChange, for that one state.
    Event<>& OnGameStateChangeTo(GameStates state) { return _entered.at(static_cast<std::size_t>(state)); }

    /// Records the state before anybody hears of it.
    void InvokeOnGameStateChange(GameStates state);

private:
    std::array<Event<>, GameStateCount> _entered;
};

/// A state that can be entered.
class GameState {
public:
    explicit GameState(GameStates state) : _state(state) {}

    GameStates MyState() const { return _state; }
    void ChangeGameState() const { GameStateController::Instance->InvokeOnGameStateChange(_state); }

private:
    GameStates _state;
};

namespace GameStateFactory {

/// None for a value that is no state.
std::optional<GameState> GetGameState(GameStates state);

}  // namespace GameStateFactory

/// Reads and changes the state, without a line in the log.
class GameStateFacade {
public:
    GameStates GetCurrentGameState() const { return GameStateController::Instance->GameStateData.CurrentGameState; }
    bool CheckGameState(GameStates state) const { return GetCurrentGameState() == state; }

    /// Throws for a value that is no state.
    void ChangeGameState(GameStates state) const { GameStateFactory::GetGameState(state).value().ChangeGameState(); }
};

using GameStateAdapter = GameStateFacade;

}  // namespace tolltown

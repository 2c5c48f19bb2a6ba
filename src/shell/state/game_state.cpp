/*
 * Gives states their log names, turns raw values into enterable states, and records and announces
 * each change.
 */
#include "shell/state/game_state.h"

namespace tolltown {

std::string_view NameOf(GameStates state) {
    // The entries are looked up by enum value, so they must keep the order of GameStates.
    static constexpr std::array<std::string_view, GameStateCount> Names{
        "MAIN_MENU",     "PLAYING",   "PAUSE",    "SETTINGS",     "LEVEL_COMPLETE", "LEVEL_FAIL",  "FINAL_MOMENTUM",
        "ORGAN_PRINTER", "ORGAN_FIX", "VEIN_FIX", "HEART_ATTACK", "MUSCLE_PRINTER", "BONE_PRINTER"};
    auto index = static_cast<std::size_t>(state);
    return index < Names.size() ? Names[index] : "UNKNOWN";
}

void GameStateController::InvokeOnGameStateChange(GameStates state) {
    GameStateData.ChangeState(state);
    OnGameStateChange.Fire(state);
    OnGameStateChangeTo(state).Fire();
}

std::optional<GameState> GameStateFactory::GetGameState(GameStates state) {
    // The enum is unsigned, so an upper bound is enough: 12 passes and 13 gives none.
    if (static_cast<int>(state) >= GameStateCount) return std::nullopt;
    return GameState(state);
}

}  // namespace tolltown

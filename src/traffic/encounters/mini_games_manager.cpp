#include "traffic/encounters/mini_games_manager.h"

#include "engine/platform/random.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {

void MiniGamesManager::StartMiniGame() {
    // A second press before the city has gone would hide the camera of a game that is already shown.
    if (_playing || std::ssize(Games) < PlayedGames) return;
    _playing = true;
    _miniGameIndex = Random.Range(0, PlayedGames);
    SetActive(GameSceneCamera, false);
    TrafficManager::Instance->StopGame();
    Games[_miniGameIndex]->Show();
    SetActive(GameCanvas, false);
}

void MiniGamesManager::MiniGameOver() {
    if (!_playing) return;
    _playing = false;
    SetActive(GameSceneCamera, true);
    RoadEncountersManager::Instance->FinishProblem();
    Games[_miniGameIndex]->Hide();
    SetActive(GameCanvas, true);
    TrafficManager::Instance->StartGame();
}

}  // namespace tolltown

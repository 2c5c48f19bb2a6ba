#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// Swaps the city for a fix-it game and back. While a game is shown the city's camera and screen are hidden and its
/// traffic stands; winning the game ends the road event.
class MiniGamesManager : public Manager<MiniGamesManager> {
public:
    Ref<Object> GameCanvas;          ///< The city's screen.
    std::vector<Ref<Object>> Games;  ///< One root per game; the first two are played.
    Ref<Object> GameSceneCamera;     ///< The city's camera.

    /// Shows one of the games at random. Does nothing while one is shown.
    void StartMiniGame();

    /// From the game that has been won.
    void MiniGameOver();

    bool IsPlaying() const { return _playing; }

private:
    static constexpr int PlayedGames = 2;

    int _miniGameIndex = 0;
    bool _playing = false;
};

}  // namespace tolltown

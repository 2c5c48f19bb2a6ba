/*
 * Each frame feeds one of two timers, and a timer that runs out asks for a pause or a resume.
 * While CanCheck is off, the network counts as present.
 */
#include "shell/wifi_checker.h"

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "shell/state/game_state_manager.h"

namespace tolltown {
namespace {

/// Adds this frame to `timer`, which starts over when it reaches `limit`.
bool Elapses(float& timer, float limit) {
    timer += Time::Delta();
    if (timer < limit) return false;
    timer = 0;
    return true;
}

}  // namespace

void WifiChecker::Update() {
    if (CanCheck && !Device::IsNetworkReachable()) {
        if (Elapses(_timerPause, OfflineSecondsToPause)) StopGame();
    } else if (Elapses(_timerPlay, OnlineSecondsToResume)) {
        StartGame();
    }
}

void WifiChecker::StopGame() {
    // The offline timer keeps restarting, so this is called again every 10 seconds; the exchange
    // lets only the first call through.
    if (!std::exchange(_started, false) || IsGamePaused()) return;
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    NoWifiCanvas->Show();
}

void WifiChecker::StartGame() {
    // While the network is there this is called every second, and does nothing unless a stop came
    // before it.
    if (std::exchange(_started, true)) return;
    _timerPause = 0;
    GameStateManager& states = *GameStateManager::Instance;
    if (!states.CheckGameState(GameStates::PLAYING)) states.ChangeState(GameStates::PLAYING);
    NoWifiCanvas->Hide();
}

}  // namespace tolltown

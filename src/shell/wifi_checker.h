#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Pauses the game once the network has been away for too long, and resumes it when the network returns.
class WifiChecker : public Component {
public:
    static inline bool CanCheck = false;  ///< Off until start-up is over.
    Ref<Object> NoWifiCanvas;

    void Update() override;

private:
    static constexpr float OfflineSecondsToPause = 10;
    static constexpr float OnlineSecondsToResume = 1;

    void StopGame();
    void StartGame();

    float _timerPause = 0;  // Short outages add up.
    float _timerPlay = 0;
    bool _started = true;  // False while it is this that has paused the game.
};

}  // namespace tolltown

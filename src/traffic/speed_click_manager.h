#pragma once

#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Owns the city's tempo. A tap makes it fast for a moment, and an auto-click boost holds it there. The tempo is worked
/// out anew in every frame, so a value set from outside lasts only until then.
class SpeedClickManager : public Manager<SpeedClickManager> {
public:
    float Speed = 1;
    float FastSpeed = 2;
    float SlowSpeed = 1;
    float TimerResetSeconds = 1;  ///< How long one tap keeps the tempo fast.

    Ref<Object> States;  ///< The map of states. While it shows, the tempo keeps its value.
    Ref<Object> TapTutorial;
    bool TapTutorialActive = true;
    bool CanShowTapTutorial = true;

    bool IAPAutoClickActive = false;  ///< A shop boost holds the tempo, and drives the timer display itself.
    int AutoClickTime = 45;           ///< Seconds of the auto-click that a video buys.
    Ref<Object> AutoClickTimerCanvas;
    Ref<Text> AutoClickTimerText;
    Ref<Image> AutoClickFiller;

    void SetToSlowSpeed() { Speed = SlowSpeed; }
    void StopTapTutorial();

    void AutoClickBought();
    void ChangeAutoClickTime(float seconds);
    void IAPSetAutoClickTimerText(float remaining, int total);
    void IAPStopAutoClick();

    /// Reports roughly how often the player has tapped since the last report.
    void TotalTapCountEvent();

    /// Debug controls.
    void TestAutoClickButton() { _testAutoClick = !_testAutoClick; }
    void CrazySpeed();

    void Update() override;

private:
    void CountTap();
    void RunTapTempo();
    void RunAutoClick();
    void RunTapHint();
    void SetAutoClickTimerText() { IAPSetAutoClickTimerText(_autoClickTimer, AutoClickTime); }

    bool _autoClickActive = false;
    bool _testAutoClick = false;
    bool _crazySpeed = false;
    float _autoClickTimer = 0;
    float _fastTimeLeft = 0;
    float _tapTimer = 0;   // Seconds since the last counted tap.
    float _hintTimer = 0;  // Seconds toward the next thought of showing the hint.
    int _totalTapCount = 0;
};

/// This frame's length in tempo time, by which vehicles, spawners, lights and the flow measure run.
float TempoDelta();

}  // namespace tolltown

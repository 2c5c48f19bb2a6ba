/*
 * Sets the tempo of the traffic from the player's taps and from automatic tapping, and TempoDelta
 * hands it on as scaled frame time. Each frame Update first deals with the modes that hold the
 * fast tempo, then counts a tap, and then lets the tap tempo, the timed automatic tapping and the
 * hint take their turns. These steps share the timers, so their order matters.
 */
#include "traffic/speed_click_manager.h"

#include "economy/progress/mission_manager.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "monetisation/click_counter_manager.h"
#include "shell/sdk_manager.h"
#include "shell/sound_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/features.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr float DrummingSeconds = 0.2f;  // A tap this soon after another counts even on a button.
constexpr float HintInterval = 30;
constexpr float IdleSecondsForHint = 5;
constexpr float HintSeconds = 5;
constexpr float CrazyTempo = 5;
constexpr auto HoldFastTempoKey = "T";  // For testers, with the debug keys on: the fast tempo until pressed again.

int TapBucket(int taps) {
    for (int bucket : {100, 50, 25, 10, 5}) {
        // The comparison is strict: 11 taps fall in bucket 10, but exactly 10 in bucket 5, and 5
        // or fewer in bucket 1.
        if (taps > bucket) return bucket;
    }
    return 1;
}

}  // namespace

float TempoDelta() {
    return Time::Delta() * SpeedClickManager::Instance->Speed;
}

void SpeedClickManager::Update() {
    if (DebugKeyDown(HoldFastTempoKey)) TestAutoClickButton();
    // While any of these holds, Speed keeps its last value and the timers below stand still.
    if (IsGamePaused() || (States && States->IsActiveInScene()) || TrafficManager::Instance->ChallengeActive) return;

    if (_testAutoClick || IAPAutoClickActive) {
        Speed = FastSpeed;
        if (!_testAutoClick && Input::PointerDown() && !Ui::IsPointerOverUi()) {
            VibrationManager::VibrateMedium("IAPAutoClickActive");
        }
        // Leaving here means that taps are not counted and the timed automatic tapping does not
        // run down in these modes.
        return;
    }
    if (Input::PointerDown()) {
        // Comes before the test for buttons, so missions count presses on those too.
        MissionManager::Instance->OnClickXTimes();
        // A press on a button 0.1 seconds after a counted tap still counts; after 0.3 seconds it
        // does not.
        if (_tapTimer > DrummingSeconds && Ui::IsPointerOverUi()) return;
        CountTap();
    }
    RunTapTempo();
    // Must follow RunTapTempo, which would otherwise set the speed back to slow.
    RunAutoClick();
    _tapTimer += Time::Delta();
    RunTapHint();
}

void SpeedClickManager::CountTap() {
    ClickCounterManager::Instance->AddClick();
    VibrationManager::VibrateMedium("GetMouseButtonDown");
    // Set, not added to, so quick tapping does not pile up fast time.
    _fastTimeLeft = TimerResetSeconds;
    _tapTimer = 0;
    ++_totalTapCount;
    StopTapTutorial();
}

void SpeedClickManager::RunTapTempo() {
    const bool fast = _fastTimeLeft > 0;
    Speed = fast ? FastSpeed : SlowSpeed;
    if (fast) _fastTimeLeft -= Time::Delta();
}

void SpeedClickManager::RunAutoClick() {
    if (!_autoClickActive) return;
    Speed = FastSpeed;
    _autoClickTimer -= Time::Delta();
    if (_autoClickTimer > 0) {
        SetAutoClickTimerText();
    } else {
        IAPStopAutoClick();
    }
}

void SpeedClickManager::RunTapHint() {
    if (_autoClickActive || !TapTutorialActive || !CanShowTapTutorial || !IsTutorialCompleted()) return;
    _hintTimer += Time::Delta();
    if (_hintTimer <= HintInterval) return;
    // The wait starts over whether or not a hint appears, so a player who tapped 3 seconds ago is
    // next considered after another 30.
    _hintTimer = 0;
    if (_tapTimer <= IdleSecondsForHint) return;
    _tapTimer = 0;
    if (!IntersectionUpgrade::Instance->HasRoadDrawed) return;
    SetActive(TapTutorial, true);
    After(HintSeconds, [this] { StopTapTutorial(); });
}

void SpeedClickManager::StopTapTutorial() {
    SetActive(TapTutorial, false);
}

void SpeedClickManager::AutoClickBought() {
    _autoClickActive = true;
    _autoClickTimer = static_cast<float>(AutoClickTime);
    SetAutoClickTimerText();
}

void SpeedClickManager::ChangeAutoClickTime(float seconds) {
    // Changes the time left and the length of the next purchase, but does not itself switch
    // automatic tapping on.
    _autoClickTimer = seconds;
    AutoClickTime = ToInt(seconds);
}

void SpeedClickManager::IAPSetAutoClickTimerText(float remaining, int total) {
    if (!AutoClickTimerCanvas) return;
    AutoClickTimerCanvas->Show();
    AutoClickTimerText->Set(FormatFixed(remaining, 0));
    // With 15 of 60 seconds remaining, the bar is a quarter full.
    AutoClickFiller->FillAmount = InverseLerp(0, static_cast<float>(total), remaining);
}

void SpeedClickManager::IAPStopAutoClick() {
    SetActive(AutoClickTimerCanvas, false);
    _autoClickActive = false;
}

void SpeedClickManager::TotalTapCountEvent() {
    SDKManager::Instance->SendCustomEventLevelAsValue(fmt::format("taptap_{}", TapBucket(_totalTapCount)), 0);
    // Each event reports only the taps since the one before.
    _totalTapCount = 0;
}

void SpeedClickManager::CrazySpeed() {
    _crazySpeed = !_crazySpeed;
    Speed = _crazySpeed ? CrazyTempo : 1;
}

}  // namespace tolltown

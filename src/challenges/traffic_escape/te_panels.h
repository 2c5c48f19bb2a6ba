// The screens of a traffic-escape level, its camera, and what its videos grant.
#pragma once

#include "challenges/levels/level_files.h"
#include "engine/ui/controls.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

enum class TE_GameState { MainMenu, Game, LevelComplete, LevelFail, Settings };

/// Shows the panel of the level's state, and reports a win or a loss to the menu.
class TE_UiManager : public Manager<TE_UiManager> {
public:
    TE_GameState CurrentGameState = TE_GameState::MainMenu;
    Ref<Object> GamePanel;
    Ref<Object> CompletePanel;
    Ref<Object> FailPanel;
    Ref<Object> SettingsPanel;

    void ChangeGameState(TE_GameState state);
};

class TE_GamePanel : public Manager<TE_GamePanel> {
public:
    Ref<Text> LevelName;
    Ref<Text> LevelModeText;
    Ref<Object> QuitMenu;

    void SetLevel(int number, ChallengeLevelModes mode);
    void OnEnable() override { QuitMenu->Hide(); }
};

/// Both ways out of a won level collect its reward.
class TE_LevelCompletePanel : public Component {
public:
    void NextLevelButton();
    void NextLevelDoubleButton();

private:
    void Leave();
};

class TE_SettingsPanel : public Component {
public:
    Ref<TextField> LevelInput;  ///< For testers: the hard level to jump to. Anything else is ignored.

    void ExitButtonOnClick();
    void RestartGame();  ///< For testers: wipes the save.
};

/// The mode's own vibration switch.
class TE_VibrateController : public Component {
public:
    Ref<Object> VibrateImage;
    Ref<Object> NoVibrateImage;

    void VibrateButtonOnClick();
    void Start() override;

private:
    void SetVibrate(bool on);
};

/// A countdown that loses the level. None of the levels is timed at present.
class TE_TimerController : public Manager<TE_TimerController> {
public:
    Ref<Text> TimerText;

    void SetLevelTime(float seconds) { _timer = seconds; }
    void SetTimerState(bool running) { _timerState = running; }
    void Update() override;

private:
    float _timer = 0;
    bool _timerState = false;
};

/// On the holder of the level's camera.
class TE_CameraController : public Manager<TE_CameraController> {
public:
    void SetPosition(Vec3 position);
    void Shake();
};

class Rewarded_TE_DoubleRewards : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<TE_LevelCompletePanel>()->NextLevelDoubleButton(); }
};

/// Play goes on, on the same board.
class Rewarded_TE_Move : public RewardedVideoButton {
public:
    static constexpr int Moves = 8;

private:
    void Grant() override;
};

class Rewarded_TE_Retry : public RewardedVideoButton {
    void Grant() override;
};

}  // namespace tolltown

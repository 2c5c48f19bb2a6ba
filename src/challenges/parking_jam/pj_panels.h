// The screens of a parking-jam level, its hand tutorial, and what its videos grant.
#pragma once

#include "challenges/parking_jam/pj_flow.h"
#include "engine/ui/controls.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

/// Shows the panel of the level's state, and reports a win or a loss to the menu first.
class PJ_UiManager : public Manager<PJ_UiManager> {
public:
    Ref<Object> GamePanel;
    Ref<Object> SettingsPanel;
    Ref<Object> CompletePanel;
    Ref<Object> FailPanel;

    void SetGameState(PJ_GameStates state);
};

class PJ_GamePanel : public Manager<PJ_GamePanel> {
public:
    Ref<Text> LevelText;
    Ref<Text> LevelModeText;

    void SetLevelNumber();
    void SetLevelModeText(ChallengeLevelModes mode);
    void SettingsButton();
};

/// Pauses the level. Its exit resumes play; its leave button gives the level up.
class PJ_SettingsPanel : public Component {
public:
    void ExitButton();
};

/// Both ways out of a won level collect its reward, and go back to the menu.
class PJ_LevelCompletePanel : public Component {
public:
    void NextLevelButtonOnClick();
    void DoubleRewardNexLevelButton();
};

/// Tells why the level was lost. More moves are offered only to a player who ran out of them.
class PJ_LevelFailPanel : public Component {
public:
    Ref<Object> OutOfMovesFailTitle;
    Ref<Object> PedestrianFailTitle;
    Ref<Object> AddMoveButton;

    void OnEnable() override;
};

/// A hand that swipes a car that can leave: on the first hard level, and whenever the hint is used.
class PJ_TutorialManager : public Manager<PJ_TutorialManager> {
public:
    static constexpr float HandDelay = 0.2f;

    Ref<Object> Hand;
    float DirectionMultiply = 4;  ///< World units from the car to where the swipe ends.
    Vec3 DefaultScale{1};
    Vec3 DefaultSmallScale{0.8f};
    Ref<PJ_CarController> CurrentTutorialCar;
    Vec3 CurrentCarExitableDirection;
    bool IsTutorialPlaying = false;
    bool IsAnimOn = false;

    void FirstLevelTutorial();

    /// False when there is no car to show, and so nothing was shown.
    bool TryShowExitCarTutorial();
    void TurnOffTutorial();

    /// For a swiped car: the tutorial is over when it was swiped the way that the hand showed.
    void TutorialCheck(const PJ_CarController& car);

private:
    void ExitCarTutorial();
    Vec3 ScreenPointOf(Vec3 world) const;

    Vec3 _currentCarPos;
};

/// Makes something that appears bounce into its size.
void OnEnableScaleAnimation(Object& object);

class Rewarded_PJ_DoubleRewards : public RewardedVideoButton {
    void Grant() override { Owner().GetInParents<PJ_LevelCompletePanel>()->DoubleRewardNexLevelButton(); }
};

/// Play goes on where it stood.
class Rewarded_PJ_Move : public RewardedVideoButton {
public:
    static constexpr int Moves = 8;

private:
    void Grant() override;
};

class Rewarded_PJ_Retry : public RewardedVideoButton {
    void Grant() override;
};

}  // namespace tolltown

#pragma once

#include "engine/ui/graphics.h"
#include "shell/state/game_state_dependency.h"

namespace tolltown {

/// Switches the top-level canvases with the game state, and works the sound and haptics buttons. Every view is
/// optional.
class UIManager : public Manager<UIManager, GameStateDependency> {
public:
    /// The two pictures of a switch, of which one shows.
    struct SwitchPictures {
        Ref<Object> On;
        Ref<Object> Off;

        void Show(bool on) const;
    };

    Ref<Object> MainMenuCanvas;
    Ref<Object> GamePlayCanvas;
    Ref<Object> StageCompleteCanvas;
    Ref<Object> StageFailCanvas;
    Ref<Object> StatesMapCanvas;
    Ref<Object> PrinterCanvas;
    Ref<Object> PrinterCompleteCanvas;
    std::vector<Ref<Object>> ScenesInsteadOfTheCity;  ///< Such as the fix-it games, which have screens of their own.
    SwitchPictures HapticButtonImage;
    SwitchPictures SoundButtonImage;
    Ref<Text> LevelNumberText;

    /// Hides the menus. The city's screen shows once a road has been drawn, unless the printer, the map or another
    /// scene is open.
    void DisableAllCanvases();

    void OnClick_SoundButton();
    void OnClick_HapticButton();
    void OnReloadButtonClicked();

    void Start() override;
    void OnStateChangeCallback(GameStates state) override;
    void OnStateChangeMainMenuCallback() override { ShowOnly(MainMenuCanvas); }
    void OnStateChangePlayingCallback() override { DisableAllCanvases(); }
    void OnStateChangeLevelCompleteCallback() override { ShowOnly(StageCompleteCanvas); }
    void OnStateChangeLevelFailCallback() override { ShowOnly(StageFailCanvas); }

private:
    void ShowOnly(Object* canvas);
    void SetHaptics(bool on);
};

/// A panel that shows in one game state only.
template <GameStates Mine>
class StatePanel : public GameStateDependency {
public:
    void OnStateChangeCallback(GameStates state) override {
        Owner().Hide();
        if (state == Mine) Owner().Show();
    }
};

using MainMenu = StatePanel<GameStates::MAIN_MENU>;
using Playing = StatePanel<GameStates::PLAYING>;
using LevelComplete = StatePanel<GameStates::LEVEL_COMPLETE>;
using LevelFail = StatePanel<GameStates::LEVEL_FAIL>;

class StageCompleteController : public Component {
public:
    void OnLevelCompleteNextButtonClicked();
};

class StageFailController : public Component {
public:
    void OnLevelFailRetryButtonClicked();
};

}  // namespace tolltown

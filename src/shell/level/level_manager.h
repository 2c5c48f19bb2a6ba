// The level loader. The city is one scene and lists no levels, but others read the level number and hear the resets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "shell/state/game_state_dependency.h"

namespace tolltown {

/// Holds one level at a time, built from the template "Levels/Level-" + its entry in the list. When the list has no
/// entry for a level number, or the template is missing, the present level stays.
class LevelManager : public Manager<LevelManager> {
public:
    static constexpr int LevelFromSettingsPanel = -1;

    std::vector<std::string> LevelResourcePaths;  ///< In the order of play.
    int RepeatStartingLevel = 0;                  ///< The position from which the list repeats once it is used up.
    Ref<Object> EnvironmentPosition;              ///< The level's parent.
    Ref<Object> Level;
    Event<> OnResetScene;

    int GetLevelNumber() const { return _levelNumber; }  ///< From 1.

    void RetryLevel();
    void NextLevel();

    /// Wraps around the whole list. LevelFromSettingsPanel saves the panel's number and restarts the scene instead.
    void LoadLevelManually(int levelNumber);

    /// Enters PLAYING, and fires OnResetScene.
    void ResetTheScene();
    void OnPrintingEnd() {}

private:
    std::optional<int> LevelIndex(int repeatFrom) const;
    void LoadLevel(std::optional<int> index);

    int _levelNumber = 1;
};

/// A game-state listener that also hears the level's resets.
class SceneResetController : public GameStateDependency {
public:
    void Start() override;
    virtual void OnSceneReset();  ///< Throws, unless it is overridden.
};

/// The template's player, which only reports what it hears.
class PlayerController : public SceneResetController {
public:
    void OnStateChangeMainMenuCallback() override { Log::Info("Player main menu state"); }
    void OnStateChangePlayingCallback() override { Log::Info("Player playing state"); }
    void OnStateChangeLevelCompleteCallback() override { Log::Info("Player level complete state"); }
    void OnStateChangeLevelFailCallback() override { Log::Info("Player level fail state"); }
    void OnSceneReset() override { Log::Info("Player is being Resetting"); }
};

/// On a level: how far the free camera may zoom there.
class LevelSpecificProperties : public Component {
public:
    float CameraZoomMinValue = 0;
    float CameraZoomMaxValue = 20;

    void OnEnable() override;
};

}  // namespace tolltown

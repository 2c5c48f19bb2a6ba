#pragma once

#include "engine/scene/object.h"
#include "shell/save/game_data.h"

namespace tolltown {

class CameraFollow;
class CameraParentController;
class FollowCamera;

/// Loads, saves and resets the game record. Nothing does so by itself, neither at the start nor at quit.
class SaveLoadController : public Manager<SaveLoadController> {
public:
    static constexpr auto FileName = "GameData";

    bool CanSave = false;  ///< Raised when the splash ends.

    /// The live rigs, from which a first record takes its settings.
    Ref<CameraParentController> FreeCameraParentController;
    Ref<CameraFollow> FreeCameraCameraFollow;
    Ref<FollowCamera> TargetCameraRunningState;

    /// The stored record; failing that, the last one that passed through here; failing that, a first one, saved at
    /// once.
    GameData LoadGameData();

    /// Saves the held record, if there is one and saving is allowed.
    void SaveGameData();

    /// Returns the held record to its defaults, and deletes all preferences.
    void ResetAllProgress();

    /// With `isReset` the settings are the held record's defaults, and otherwise those of the live rigs.
    GameData CreateInitialGameData(bool isReset) const;

protected:
    /// The first controller stays; a second removes itself.
    void OnAttach() override;

private:
    std::optional<GameData> _gameData;
};

}  // namespace tolltown

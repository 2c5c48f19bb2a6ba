/*
 * Moves the game record between its file and memory. Saving takes the held record from
 * GlobalVariables, while _gameData remembers the last one loaded, saved or created, for when the
 * file cannot be read. LoadGameData returns a copy and leaves the held record alone.
 */
#include "shell/save/save_load_controller.h"

#include "engine/storage/prefs.h"
#include "shell/cameras/camera_states.h"
#include "shell/cameras/free_camera.h"
#include "shell/save/data_manager.h"

namespace tolltown {

void SaveLoadController::OnAttach() {
    if (!Instance) return Manager::OnAttach();
    Owner().Hide();
    Owner().Destroy();
}

GameData SaveLoadController::LoadGameData() {
    try {
        _gameData = DataManager::LoadData<GameData>(FileName);
    } catch (const SaveError& error) {
        Log::Info("Game Data Loading Error = {}", error.what());
        // The remembered record goes back to the caller without being written, so the unreadable
        // file stays as it is.
        if (_gameData) return *_gameData;
        _gameData = CreateInitialGameData(false);
        // Written whatever CanSave says, unlike in SaveGameData.
        DataManager::SaveData(*_gameData, FileName);
    }
    return *_gameData;
}

void SaveLoadController::SaveGameData() {
    if (!GlobalVariables::GameData || !CanSave) return;
    _gameData = GlobalVariables::GameData;
    DataManager::SaveData(*_gameData, FileName);
}

void SaveLoadController::ResetAllProgress() {
    if (GlobalVariables::GameData) {
        // The right side runs first and reads the defaults out of the held record, which is only
        // then replaced.
        _gameData = GlobalVariables::GameData = CreateInitialGameData(true);
        SaveGameData();
    }
    // Stands outside the check, so the preferences go even when no record is held.
    Prefs::DeleteAll();
}

GameData SaveLoadController::CreateInitialGameData(bool isReset) const {
    // value() throws when no record is held, so a reset needs one. Only the camera defaults carry
    // over from its settings; money, sounds and the like return to their initial values.
    if (isReset) return GameData(GlobalVariables::GameData.value().Settings.Default);
    return GameData({.FreeCameraCameraMoveFactor = FreeCameraParentController->CameraMoveFactor,
                     .FreeCameraMoveFactor = FreeCameraParentController->MoveFactor,
                     .FreeCameraPositionOffset = FreeCameraCameraFollow->PositionOffset,
                     .FreeCameraAngles = FreeCameraCameraFollow->Angles,
                     .FreeCameraSpeed = FreeCameraCameraFollow->Speed,
                     .TargetCameraPosOffset = TargetCameraRunningState->PosOffset,
                     .TargetCameraLookOffset = TargetCameraRunningState->LookOffset,
                     .TargetCameraFollowSpeed = TargetCameraRunningState->FollowSpeed,
                     .TargetCameraLookSpeed = TargetCameraRunningState->LookSpeed});
}

}  // namespace tolltown

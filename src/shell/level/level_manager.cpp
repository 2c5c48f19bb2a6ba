/*
 * Turns a level number into a position in the list, builds that template in place of the present
 * level and announces the reset. NextLevel saves its number before loading, whereas a number given
 * to LoadLevelManually is not saved. Resets go out through OnResetScene, which each
 * SceneResetController joins in Start.
 */
#include "shell/level/level_manager.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "shell/cameras/camera_manager.h"
#include "shell/save/save_load_controller.h"

namespace tolltown {
namespace {

constexpr auto DefaultLevelPath = "Levels/Level-";

void SaveLevelNumber(int levelNumber) {
    if (!GlobalVariables::GameData) return;
    GlobalVariables::GameData->LevelNumber = levelNumber;
    SaveLoadController::Instance->SaveGameData();
}

}  // namespace

void LevelManager::RetryLevel() {
    LoadLevel(LevelIndex(RepeatStartingLevel));
    ResetTheScene();
}

void LevelManager::NextLevel() {
    // The number starts at 1 and no path lowers it below that, which LevelIndex relies on when it
    // subtracts 1.
    _levelNumber = SaturatingAdd(_levelNumber, 1);
    SaveLevelNumber(_levelNumber);
    RetryLevel();
}

void LevelManager::LoadLevelManually(int levelNumber) {
    if (levelNumber == LevelFromSettingsPanel) {
        SaveLevelNumber(GlobalVariables::StartingLevelFromSettingsPanel);
        Scene::Reload();
        return;
    }
    if (levelNumber < 1) return;
    _levelNumber = levelNumber;
    LoadLevel(LevelIndex(0));
    ResetTheScene();
}

void LevelManager::ResetTheScene() {
    GameStateAdapter().ChangeGameState(GameStates::PLAYING);
    OnResetScene.Fire();
}

std::optional<int> LevelManager::LevelIndex(int repeatFrom) const {
    auto count = static_cast<int>(LevelResourcePaths.size());
    if (_levelNumber <= count) return _levelNumber - 1;
    // Also catches an empty list, which would otherwise mean a remainder by zero below.
    if (repeatFrom < 0 || repeatFrom >= count) return std::nullopt;
    // With 5 levels repeating from position 2, levels 6, 7 and 8 give 2, 3 and 4, and level 9
    // gives 2 again.
    return repeatFrom + (_levelNumber - count - 1) % (count - repeatFrom);
}

void LevelManager::LoadLevel(std::optional<int> index) {
    if (!index) return;
    std::string path = DefaultLevelPath + LevelResourcePaths[*index];
    // Looked up before the old level is destroyed, so that a missing template leaves it standing.
    const Template* build = Scene::FindTemplate(path);
    if (!build) return Log::Warning("There is no level {}", path);
    if (Level) Level->Destroy();
    Level = EnvironmentPosition->Spawn(path.substr(path.find('/') + 1), *build);
    Level->SetLocalPosition({}).SetRotation(NoRotation);
}

void SceneResetController::Start() {
    // An override of Start has to call this one, or it hears no resets.
    GameStateDependency::Start();
    LevelManager::Instance->OnResetScene.Subscribe(this, &SceneResetController::OnSceneReset);
}

void SceneResetController::OnSceneReset() {
    throw std::logic_error("Not Implemented");
}

void LevelSpecificProperties::OnEnable() {
    auto* follow = Scene::Root().GetInChildren<CameraFollow>();
    if (!follow || !CameraManager::Instance->UsesFreeCamera()) return;
    // The greatest value goes first, because setting the least one zooms fully out and uses it.
    follow->SetCameraZoomMaxValue(CameraZoomMaxValue);
    follow->SetCameraZoomMinValue(CameraZoomMinValue);
}

}  // namespace tolltown

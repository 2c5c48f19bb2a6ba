/*
 * Starts the game over by clearing the preferences store, in one of two ways. Reload carries
 * chosen entries across the wipe and leaves a flag, which Start finds once the scene is rebuilt
 * and answers by resuming play after two seconds. ResetGameAndQuit carries nothing over and asks
 * the device to quit.
 */
#include "shell/reload_scene.h"

#include "economy/saved_keys.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "shell/save/save_load_controller.h"
#include "shell/state/game_state_manager.h"
#include "shell/tuning/save_settings_system.h"
#include "shell/tuning/table_inputs.h"

namespace tolltown {
namespace {

constexpr auto ReloadedKey = "ReloadButtonClicked";
constexpr float SecondsToResume = 2;

}  // namespace

void ReloadScene::Reload() {
    std::map<std::string, std::string> kept;
    // Reads the live store, so every call has to come before DeleteAll.
    auto keep = [&](const std::string& key) { kept[key] = Prefs::GetString(key); };
    keep(SettingsBigMapShopDatas::TableKey);
    keep(SavedKeys::TypedStatesTable);
    for (int slot = 1; slot <= SaveSettingsSystem::SlotCount; ++slot) keep(SaveSettingsSystem::SlotKey(slot));
    for (const auto& city : BigMapCities) kept[city->CityID + CityData::CarLimitsKey] = city->GetMaxCarCountPrefs();

    Prefs::DeleteAll();
    for (const auto& [key, text] : kept) Prefs::SetString(key, text);
    for (const auto& [name, setting] : SecretSettings::Instance->SecretSettingsList()) setting->Store(setting->myValue);
    // Set after DeleteAll, which would erase it, and before the freeze, which would hold it back.
    Prefs::SetFlag(ReloadedKey, true);

    Prefs::SetFrozen(true);  // Until the next scene is built, or this one's managers would write their progress back.
    Scene::Reload();
}

void ReloadScene::ResetGameAndQuit() {
    SaveLoadController::Instance->ResetAllProgress();
    Prefs::SetFrozen(true);  // The quit callbacks save, too.
    Device::RequestQuit();
}

void ReloadScene::Start() {
    if (Prefs::GetFlag(ReloadedKey)) After(SecondsToResume, [this] { StartGameAfterWhile(); });
}

void ReloadScene::StartGameAfterWhile() {
    GameStateManager::Instance->ChangeState(GameStates::PLAYING);
    // Cleared once used, or the next ordinary start would also be taken for a reload.
    Prefs::SetFlag(ReloadedKey, false);
}

}  // namespace tolltown

#include "scenes/shell/shell.h"

#include "art/kit.h"
#include "art/sounds.h"
#include "engine/platform/device.h"
#include "engine/storage/content.h"
#include "shell/event_manager.h"
#include "shell/level/level_manager.h"
#include "shell/pool_manager.h"
#include "shell/quality_settings.h"
#include "shell/save/save_load_controller.h"
#include "shell/sdk_manager.h"
#include "shell/sound_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/ab_start_locations.h"
#include "shell/switches/features.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "shell/tuning/tuning_names.h"
#include "shell/ui/ui_manager.h"

namespace tolltown {
namespace {

template <class Switch>
Switch& AddSwitch(ABSystemManager& system) {
    auto& added = system.Owner().Add<Switch>();
    system.ABTests.emplace_back(added);
    return added;
}

/// The authored switches. This is the one place where `--feature` overrules them.
void BuildSwitches(GameScene& scene, const Features& features) {
    auto& system = scene.AddManager<ABSystemManager>("Switches");
    AddSwitch<ABBigMap>(system);  // First, because it opens the saved state for the others.

    auto& roadEvents = AddSwitch<ABArrowRoad>(system);
    // The arrow road is a variant of its own; with another one chosen as well, that one decides.
    roadEvents.Variant = features.ArrowRoad && features.EventVariant == 0 ? 1 : features.EventVariant;
    roadEvents.ArrowsActive = features.ArrowRoad;

    auto& race = AddSwitch<ABRace>(system);
    race.Active = true;
    race.Variant = features.RaceVariant;

    AddSwitch<ABRewardCalendar>(system).RewardCalendarActive = true;
    AddSwitch<ABCarPrinter>(system).Variant = 1;
    AddSwitch<ABTrafficEscapeChallenge>(system).Variant = 1;
    AddSwitch<ABParkingJam>(system).Variant = features.ParkingJam ? 1 : 0;
    AddSwitch<ABInterstitialsAfterPopup>(system);
    AddSwitch<ABRVEngagement>(system);
    AddSwitch<ABLevelProgression>(system);
    AddSwitch<ABMissions>(system);
    AddSwitch<ABNewBalance>(system);
    AddSwitch<ABStartLocations>(system);
}

/// The panels of the level states, which the city's states never reach but for the main menu under the splash.
template <class Controller>
Object& AddStagePanel(GameScene& scene, std::string name, const char* title, const Kit::ButtonStyle& button,
                      void (Controller::*pressed)()) {
    const auto popup =
        Kit::Popup(scene.Popups, std::move(name), {.Title = title, .Size = {420, 300}, .Closable = false});
    const auto onward = Kit::PushButton(popup, "Button", At(Anchor::Bottom, {0, 62}, {240, Kit::FingerHeight}), button);
    onward.OnClick(popup.Root.Add<Controller>(), pressed);
    popup.Root.Hide();
    return popup;
}

void BuildStatePanels(GameScene& scene) {
    UIManager& ui = *UIManager::Instance;
    Object& menu = AddElement(scene.Popups, "MainMenuCanvas");
    Kit::Backdrop(menu, Theme::Backdrop);
    ui.LevelNumberText =
        Kit::OutlinedLabel(menu, "LevelNumberText", At(Anchor::Center, {0, 0}, {400, 60}), "", 40, Theme::Gold);
    menu.Hide();
    ui.MainMenuCanvas = menu;
    ui.StageCompleteCanvas = AddStagePanel(scene, "StageCompleteCanvas", "🎉 过关", {"👉", "下一关"},
                                           &StageCompleteController::OnLevelCompleteNextButtonClicked);
    ui.StageFailCanvas = AddStagePanel(scene, "StageFailCanvas", "😢 失败", {"🔄", "重试", Theme::Orange},
                                       &StageFailController::OnLevelFailRetryButtonClicked);
}

}  // namespace

void BuildShell(GameScene& scene) {
    // First in the tree, so that its values are loaded before anybody's creation callback asks.
    std::vector<std::string> buyAreaPrices;
    for (const Content& area : Content::Load("cities/buy_areas.json").Items())
        buyAreaPrices.push_back(BuyAreaPriceName(area["id"].String()));
    scene.AddManager<SecretSettings>("SecretSettings").AddSettings(Content::Load("tuning.json"), buyAreaPrices);

    scene.AddManager<GameStateController>("GameStateController");
    scene.AddManager<UIManager>("UIManager").GamePlayCanvas = scene.Hud;
    scene.AddManager<GameStateManager>("GameStateManager");  // After the listeners, so that they hear MAIN_MENU.
    scene.AddManager<PoolManager>("PoolManager");
    scene.AddManager<QualitySettingsGeneral>("QualitySettings");
    scene.AddManager<SoundManager>("SoundManager").BGM = MusicLoop();
    scene.AddManager<EventManager>("EventManager");
    scene.AddManager<LevelManager>("LevelManager");
    scene.AddManager<SaveLoadController>("SaveLoadController");
    scene.AddManager<SDKManager>("SDKManager");
    BuildStatePanels(scene);
    BuildSplash(scene);
    BuildNotices(scene);
    BuildSettings(scene);
    BuildSwitches(scene, Features::Parse(Device::Options().Features));
}

}  // namespace tolltown

/*
 * Advances through the stages Draw, Tap and Buy from Update, which waits for GamePlay first.
 * AwaitFirstRoad holds back traffic and the camera until a road is saved, then builds the lessons
 * for the current mode. AwaitTaps counts touches, and Teach works on the front lesson until its
 * level reaches the goal and it is dropped. Levels are read afresh each frame, so purchases made
 * before a restart are recognised. With no lesson left, Complete saves the flag and hides the
 * object.
 */
#include "economy/tutorial_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "monetisation/shop/iap_manager.h"
#include "sdk/analytics/analytics.h"
#include "shell/switches/switches.h"
#include "traffic/spawning/car_spawner.h"

namespace tolltown {
namespace {

constexpr float SecondsBeforeHints = 2;
constexpr int TapsToLearn = 4;
// An unsaved level reads as 1, so the first purchase makes it 2.
constexpr int BoughtOnce = 2;

std::function<int()> Saved(const char* key) {
    return [key] { return Prefs::GetInt(key, 1); };
}

int DrawnRoadLevel() {
    return IntersectionUpgrade::Instance->GetDrawUpgradeLevel();
}

}  // namespace

std::vector<TutorialManager::Lesson> TutorialManager::BigMapTutorial() const {
    return {
        {AddCarButtonTutorial, CarSpawnUpgrade::Instance->BuyButton, Saved("BigMapCarSpawnUpgradeLevel"), BoughtOnce,
         Milestone{"HasAddCarTutorial", "首次添加汽车", 2}},
        // The tutorial's own road has raised the level once already.
        {RoadUpgradeButtonTutorial, IntersectionUpgrade::Instance->BuyButton, DrawnRoadLevel, BoughtOnce + 1,
         Milestone{"HasRoadUpgradeTutorial", "建造道路", 3}},
        {MergeButtonTutorial, CarMergeUpgrade::Instance->BuyButton, Saved("BigMapCarMergeUpgradeLevel"), BoughtOnce,
         Milestone{"HasMergeTutorial", "合并汽车", 4}},
        {IncomeButtonTutorial, IncomeUpgrade::Instance->BuyButton, Saved("BigMapIncomeUpgradeLevel"), BoughtOnce,
         Milestone{"HasIncomeTutorial", "收入提升", 5}, Lesson::Records::WhenTooDear},
    };
}

std::vector<TutorialManager::Lesson> TutorialManager::NormalTutorial() const {
    return {
        {AddCarButtonTutorial, CarSpawnUpgrade::Instance->BuyButton, Saved("CarSpawnUpgradeLevel"), BoughtOnce,
         Milestone{"HasAddCarTutorial", "首次添加汽车", 2}, Lesson::Records::WhenShown},
        {IncomeButtonTutorial, IncomeUpgrade::Instance->BuyButton, Saved("IncomeUpgradeLevel"), BoughtOnce,
         Milestone{nullptr, "收入提升", 3}},
        {RoadUpgradeButtonTutorial, IntersectionUpgrade::Instance->BuyButton, DrawnRoadLevel, BoughtOnce,
         Milestone{"HasRoadUpgradeTutorial", "建造道路", 3}, Lesson::Records::WhenShown},
    };
}

void TutorialManager::Start() {
    if (!IsTutorialCompleted()) SetActive(GameCanvas, false);
}

void TutorialManager::Update() {
    if (IsTutorialCompleted()) {
        // Once the tutorial counts as completed, AwaitFirstRoad is no longer reached, so what it
        // may have held back is released here.
        CarSpawner::Instance->CanSpawn = true;
        BigMapCamController::Instance->CanMove = true;
        Owner().Hide();
        return;
    }
    if (!_gameStarted) return;
    if (_stage == Stage::Draw) return AwaitFirstRoad();

    SetActive(GameCanvas, true);
    // The clock starts only after the first road, since the Draw stage returns above. The tap hint
    // therefore comes a little over two seconds after the game canvas.
    _gameTime += Time::Delta();
    if (_gameTime <= SecondsBeforeHints) return;
    if (_stage == Stage::Tap) return AwaitTaps();

    if (Teach(_lessons.front())) _lessons.erase(_lessons.begin());
    if (_lessons.empty()) Complete();
}

void TutorialManager::AwaitFirstRoad() {
    bool drawn = Prefs::Has(SavedKeys::CompletedRoads);
    // The camera is released only on the big map; in single-city mode it stays held during this
    // stage, even once the road is drawn.
    BigMapCamController::Instance->CanMove = drawn && IsBigMapMode();
    CarSpawner::Instance->CanSpawn = drawn;
    SetActive(DrawTutorial, !drawn);
    SetActive(GameCanvas, drawn);
    if (!drawn) {
        IntersectionUpgrade::Instance->HasRoadDrawed = false;
        SetActive(FirstDraw, true);
        return;
    }
    Record({"HasDrawTutorial", "建造道路", 1});
    _lessons = IsBigMapMode() ? BigMapTutorial() : NormalTutorial();
    _stage = Stage::Tap;
}

void TutorialManager::AwaitTaps() {
    if (Input::PointerDown()) ++_clickAmount;
    // Both lesson lists must begin with the add-car lesson, because a car already bought also ends
    // this stage, without the four taps.
    const Lesson& addCar = _lessons.front();
    bool learnt = _clickAmount >= TapsToLearn || addCar.Level() >= addCar.Goal;
    SetActive(ClickTutorial, !learnt);
    if (learnt) _stage = Stage::Buy;
}

bool TutorialManager::Teach(const Lesson& lesson) {
    using enum Lesson::Records;
    bool bought = lesson.Level() >= lesson.Goal;
    bool affordable = lesson.Control->Interactable;
    // When the upgrade is neither bought nor affordable the hint is left as it is, so one already
    // shown does not vanish when money runs short.
    if (bought || affordable) SetActive(lesson.Hint, !bought);
    // A purchase records the milestone in any case; When can only bring it forward, to the first
    // frame in which the button is usable or is not. This can hold for many frames, and the key in
    // Record stops the repeats.
    if (bought || lesson.When == (affordable ? WhenShown : WhenTooDear)) Record(lesson.Record);
    return bought;
}

// A milestone without a key is logged on each call, so its lesson must record on purchase alone,
// after which Update drops it.
void TutorialManager::Record(const Milestone& milestone) {
    if (milestone.Key) {
        if (Prefs::GetFlag(milestone.Key)) return;
        Prefs::SetFlag(milestone.Key, true);
    }
    Analytics::LogUserGuide(milestone.Label, milestone.Step);
}

void TutorialManager::Complete() {
    Prefs::SetFlag(SavedKeys::TutorialCompleted, true);
    Owner().Hide();
    if (IsBigMapMode()) IAPManager::Instance->ShowNoAdsFirstTime();
}

}  // namespace tolltown

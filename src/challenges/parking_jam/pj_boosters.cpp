/*
 * Runs the hint and skip buttons of a parking-jam level and keeps their counts. A press goes
 * through ButtonOnClick to the booster's own Function, which does its work and spends one. Each
 * change of the count updates the text, then the button's look, then the stored value. A temporary
 * grey state lies over this and lasts until CheckCount sets the look from the count again.
 */
#include "challenges/parking_jam/pj_boosters.h"

#include "challenges/levels/board.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_manager.h"
#include "challenges/parking_jam/pj_panels.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr int FirstCount = 1;  // A new player has one of each.

}  // namespace

void PJ_BoosterBase::ButtonOnClick() {
    // The count alone is not enough: a temporarily greyed booster may still have some left.
    if (BoosterCount > 0 && !IsGreyed()) Function();
}

void PJ_BoosterBase::IncreaseCount() {
    ++BoosterCount;
    CountText->Set(std::to_string(BoosterCount));
    CheckCount();
    SaveBoosterCount();
}

void PJ_BoosterBase::DecreaseCount() {
    BoosterCount = std::max(BoosterCount - 1, 0);
    CountText->Set(std::to_string(BoosterCount));
    CheckCount();
    SaveBoosterCount();
}

void PJ_BoosterBase::CheckCount() {
    BoosterCount <= 0 ? SetDisableState() : SetEnableState();
}

void PJ_BoosterBase::SetEnableState() {
    SetActive({EnabledImage, CounterBG}, true);
    SetActive({DisabledImage, RvButton}, false);
}

void PJ_BoosterBase::SetDisableState() {
    SetActive({EnabledImage, CounterBG}, false);
    SetActive({DisabledImage, RvButton}, true);
}

void PJ_BoosterBase::SetTempDisableState() {
    // The video button is hidden as well, so a greyed booster offers no refill even at count 0.
    SetActive({EnabledImage, RvButton}, false);
    DisabledImage->Show();
}

void PJ_BoosterBase::LoadBoosterCount() {
    BoosterCount = Prefs::GetInt(_key, FirstCount);
    CountText->Set(std::to_string(BoosterCount));
    CheckCount();
}

void PJ_BoosterBase::SaveBoosterCount() const {
    Prefs::SetInt(_key, BoosterCount);
}

void PJ_HintBooster::Function() {
    // A hint that finds no car is not spent.
    if (!PJ_TutorialManager::Instance->TryShowExitCarTutorial()) return ShowHintWarning();
    DecreaseCount();
    // Must follow DecreaseCount, whose CheckCount sets the look anew: going from 2 to 1 would
    // otherwise leave the button enabled.
    SetTempDisableState();
    PJ_LevelMenuManager::Instance->HintBoosterUsedEvent();
}

void PJ_HintBooster::ShowHintWarning() {
    if (HintWarning) PopBubble(*HintWarning);
}

void PJ_SkipLevelBooster::Function() {
    PJ_GameStateController::Instance->ChangeGameState(PJ_GameStates::Complete);
    DecreaseCount();
    PJ_LevelMenuManager::Instance->SkipLevelBoosterUsedEvent();
}

void PJ_BoosterManager::SetTempDisableStates() {
    SkipLevelBooster->SetTempDisableState();
    HintBooster->SetTempDisableState();
}

void PJ_BoosterManager::CheckCounts() {
    // Lifts the temporary grey state: a booster with a count is enabled, and one at 0 shows its
    // video button.
    SkipLevelBooster->CheckCount();
    HintBooster->CheckCount();
}

}  // namespace tolltown

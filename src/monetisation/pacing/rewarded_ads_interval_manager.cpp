/*
 * Runs a play-time clock and opens the city's offers from it. Update leads: it stands still while
 * the game is paused or the player is busy, waits out a quiet start, tries the offline earnings,
 * then goes through the other offers in order until one is made. The lock set after an offer and
 * the period test share one length, so an offer's window is over when the lock ends. Start and
 * OnAppFocus decide from the saved time of leaving whether offline earnings are owed.
 */
#include "monetisation/pacing/rewarded_ads_interval_manager.h"

#include "challenges/challenge_manager.h"
#include "economy/boosters/money_truck_controller.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/saved_keys.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/modal.h"
#include "monetisation/calendar/reward_calender_manager.h"
#include "monetisation/new_date_time.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/iap_special_offers_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/main_printer_manager.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "traffic/drawing/draw_road.h"

namespace tolltown {
namespace {

constexpr auto KeyLastFocusedTime = "LastFocusedTime";
constexpr float QuietSeconds = 10;
constexpr float LockSeconds = 1;
constexpr float SecondsUntilChallengeOffer = 20;
constexpr int LeastIncomeForOfflineOffer = 10;
constexpr std::chrono::minutes ShortAbsence{5};

// Whole minutes are compared, so 5 min 59 s still counts as short and 6 min as long. With no saved
// time, or a clock that was set back, the answer is false.
bool WasAwayLong() {
    const std::optional<DateTime> left = LoadDateTime(KeyLastFocusedTime);
    return left && std::chrono::floor<std::chrono::minutes>(Clock::Now() - *left) > ShortAbsence;
}

void Report(std::string_view event) {
    SDKManager::Instance->SendCustomEventLevelAsValue(event, 0);
}

}  // namespace

void RewardedAdsIntervalManager::Start() {
    _offlineEarningShowed = !IsTutorialCompleted() || !WasAwayLong();
    // An offer that waited for its turn comes only where it would be made: in the city, with the player free.
    for (const Ref<Object>& offer : {AutoClickPopUp, DoubleGatesPopUp, KeepGatePopUp}) {
        if (Modal* window = offer ? offer->Get<Modal>() : nullptr) {
            // IsPlayerBusy would not do here, as it counts the offer's own pop-up as a reason
            // against it. Panels inside the offer are passed over for the same reason.
            window->StillOffered = [this, offer] { return !IsGamePaused() && !IsPlayerAway({offer}); };
        }
    }
}

// The time of leaving is kept by the QuitTimeRecorder beside this.
void RewardedAdsIntervalManager::OnAppFocus(bool focused) {
    if (!focused || !WasAwayLong()) return;
    ResetInterval();
    // Only arms the offer; Update makes it once the new quiet time is over, and not before the
    // tutorial is completed.
    _offlineEarningShowed = false;
}

void RewardedAdsIntervalManager::ResetInterval() {
    // The lock has to go back with the clock: left at 241 while _timer restarts at 0, it would
    // hold back everything but the offline earnings for 241 seconds.
    _timer = _moneyTruckTimer = _lockedUntil = 0;
    SetActive({AutoClickIcon, DoubleGatesIcon}, false);
}

bool RewardedAdsIntervalManager::IsAnyPopUpActive() const {
    const std::initializer_list<const Object*> popUps{OfflineEarningPopUp,
                                                      DoubleGatesPopUp,
                                                      AutoClickPopUp,
                                                      KeepGatePopUp,
                                                      IAPManager::Instance->NoAdsPopUp,
                                                      SubIAPManager::Instance->NoAdsPopUp,
                                                      IAPSpecialOffersManager::Instance->BG,
                                                      ChallengeMenu_TE,
                                                      ChallengeOffer_TE};
    return std::ranges::any_of(popUps, [](const Object* popUp) { return popUp && popUp->IsActiveInScene(); }) ||
           RewardCalenderManager::Instance->IsPanelActive() || LevelProgressionManager::Instance->IsPopUpShown();
}

bool RewardedAdsIntervalManager::IsPlayerBusy() const {
    return IsPlayerAway() || IsAnyPopUpActive();
}

bool RewardedAdsIntervalManager::IsPlayerAway(std::initializer_list<const Object*> besides) const {
    const auto elsewhere = [besides](const Object* panel) {
        return panel && panel->IsActiveInScene() &&
               std::ranges::none_of(besides, [panel](const Object* own) { return own && panel->IsInside(*own); });
    };
    return !IsTutorialCompleted() || !IntervalActive || StopIntervalForIAPBuildings || StopIntervalForChallenge ||
           MainPrinterManager::Instance->PrinterActive || DrawRoad::Instance->IsRoadSelected() ||
           (ArrowRoadTutorial && ArrowRoadTutorial->IsActiveInScene()) || std::ranges::any_of(OtherPanels, elsewhere);
}

void RewardedAdsIntervalManager::Update() {
    if (IsGamePaused() || IsPlayerBusy() || SDKManager::Instance->IsFirstTapHintShown()) return;
    _timer += Time::Delta();
    if (_timer < QuietSeconds) return;
    // Counts only once the quiet is over, so with an interval of 5 the first truck is due after
    // about 15 seconds, not 5.
    _moneyTruckTimer += Time::Delta();

    OfferOfflineEarnings();
    // Pop-ups are checked again because the offline earnings may have opened just now.
    if (_timer < _lockedUntil || IsAnyPopUpActive()) return;
    // Evaluation stops at the first offer made, so the order is the priority. At 240 s the periods
    // of 80 and 15 meet: the boost wins, the lock lasts until 241, and by then the gate's window
    // has passed, so the gate waits for 255.
    if (OfferBoost() || OfferExtraGate() || SendMoneyTruck() || OfferChallenge()) {
        _lockedUntil = _timer + LockSeconds;
    } else {
        LevelProgressionManager::Instance->OpenPopUp();
    }
}

// True in the first second of a period: for 15, from 15 to just under 16, then again from 30. A
// window is needed because frames do not land on exact seconds. The interval must be longer than
// LockSeconds, or every moment would be a beginning; 0 makes fmod return NaN, which compares
// false.
bool RewardedAdsIntervalManager::IsPeriodBeginning(float interval) const {
    return std::fmod(_timer, interval) < LockSeconds;
}

void RewardedAdsIntervalManager::OfferOfflineEarnings() {
    // The chance is used up before the income is looked at, so a city earning 10 or less gets no
    // offer later in the same return either.
    if (std::exchange(_offlineEarningShowed, true)) return;
    if (GainPerSecManager::Instance->GetCityGainPerSecMax() <= LeastIncomeForOfflineOffer) return;
    OfflineEarningPopUp->Show();
    _offlineEarningOpen = true;
}

bool RewardedAdsIntervalManager::OfferBoost() {
    const SubIAPManager& boosts = *SubIAPManager::Instance;
    if (!IsPeriodBeginning(AutoClickAndDoubleGatesInterval) || IAPManager::Instance->GetSet3Bought() ||
        boosts.GetSubIAPAutoClickBought() || boosts.GetSubIAPDoubleGatesBought()) {
        return false;
    }
    // The turn passes on only after the checks above, so a refused call does not cost a boost its
    // turn. By default auto click comes at 80 s and double gates at 160 s.
    const bool autoClick = std::exchange(_hasAutoClicksTurn, !_hasAutoClicksTurn);
    Report(autoClick ? "AutoClickPopUpShowed" : "DoubleGatesPopUpShowed");
    (autoClick ? AutoClickPopUpView : DoubleGatesPopUpView)->SetLocalPosition({}).SetLocalScale(1);
    (autoClick ? AutoClickPopUp : DoubleGatesPopUp)->Show();
    return true;
}

bool RewardedAdsIntervalManager::OfferExtraGate() {
    if (!IsPeriodBeginning(KeepGateInterval)) return false;
    KeepGatePopUp->Show();
    Report("ExtraGatePopUpShowed");
    return true;
}

bool RewardedAdsIntervalManager::SendMoneyTruck() {
    // While a truck is still out the timer is left running, so the next one can follow as soon as
    // that one is gone.
    if (_moneyTruckTimer <= MoneyTruckInterval || MoneyTruckController::Instance->MoneyTruckActive) return false;
    _moneyTruckTimer = 0;
    MoneyTruckController::Instance->AddMoneyTruckToGame();
    Report("MoneyTruckShowed");
    return true;
}

bool RewardedAdsIntervalManager::OfferChallenge() {
    // ResetInterval leaves this flag alone; only SetChallengeOfferShowed_TE can allow another
    // offer.
    if (_challengeOfferShowed_TE || _timer <= SecondsUntilChallengeOffer) return false;
    if (Prefs::GetInt("Show_TE_Offer_FirstTime") == 0) return false;
    ChallengeManager::Instance->ShowOffer();
    _challengeOfferShowed_TE = true;
    return true;
}

}  // namespace tolltown

/*
 * Handles the no-ads packs, their pop-up and the timed boost that comes with the third pack. Once
 * OnFalkwenReady is called, a routine waits briefly, works out the money amounts, sets up the
 * subscription manager and takes up a boost that was still running. The BuySet methods go through
 * TakeTestPack and hand out their extras only if it succeeds. Set3Bought switches auto click and
 * double gates on, and Update counts play time in the preferences until both are switched off.
 */
#include "monetisation/shop/iap_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/double_gates_controller.h"
#include "economy/saved_keys.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/scene/time.h"
#include "monetisation/calendar/reward_calender_manager.h"
#include "monetisation/shop/pack_money.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "sdk/utilities.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/wifi_checker.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr auto KeyShowedFirstTime = "NoAdsShowedFirstTime";
constexpr auto KeySet3Timer = "IAPSet3Timer";
constexpr float StartUpDelay = 3;

float CountedSeconds() {
    // The saved value is time used, not time left. Clamping keeps the remainder between 0 and the
    // full length whatever was stored.
    return std::clamp<float>(Prefs::GetFloat(KeySet3Timer), 0, IAPManager::CombinedBoostSeconds);
}

}  // namespace

void IAPManager::Start() {
    SetPricesForOffline();
    HideNoAdsButton();
    // Players past the tutorial count as having seen the first showing, so the start-up routine
    // may go straight to OpenNoAdsPopUp.
    if (IsTutorialCompleted()) Prefs::SetFlag(KeyShowedFirstTime, true);
}

void IAPManager::OnFalkwenReady() {
    ActivateRestoreButton();
    StartRoutine(SetIAPAfterFalkwenReady());
}

Routine<> IAPManager::SetIAPAfterFalkwenReady() {
    co_await Seconds(StartUpDelay);
    SetMoney();
    SubIAPManager::Instance->Initializer();
    if (!IAPTestActive) WifiChecker::CanCheck = true;

    if (HasTestPack()) {
        SDKManager::Instance->CloseCrossPromo();
        HideNoAdsButton();
    } else if (Prefs::GetFlag(KeyShowedFirstTime)) {
        OpenNoAdsPopUp();
    }
    // Set3Bought leaves the saved seconds alone, so the boost goes on from where the last session
    // stopped.
    if (GetSet3Bought()) Set3Bought();
    if (BigMapButton) BigMapButton->Interactable = true;
}

void IAPManager::SetPricesForOffline() {
    for (const Product& product : SubIAPManager::Instance->Products) {
        // Shows progress against AdAmount, such as 2/5. Products without a text are passed over.
        if (product.PriceText) product.PriceText->Set(fmt::format("{}/{}", product.Progress(), product.AdAmount));
    }
}

void IAPManager::SetMoney() {
    // BuySet2 and BuySet3 pay from these stored amounts, so the player gets the figures last
    // written to the pop-up, even if the city's yardstick has moved since.
    _moneyAmounts = LegacyShopAmounts(PackYardstick::OfPlayedCity());
    MoneyAmount1->Set(Dollars(_moneyAmounts[0]));
    MoneyAmount2->Set(Dollars(_moneyAmounts[1]));
}

void IAPManager::OpenNoAdsPopUp() {
    const bool calendarShown = RewardCalenderManager::Instance->IsPanelActive();
    Log::Info("RewardCalenderManager.Instance.IsPanelActive() {}", TrueOrFalse(calendarShown));
    if (calendarShown || BigMapCamController::Instance->IsBuyCityTutorialShown()) return;
    Tweens::Kill(NoAdsPopUp);
    NoAdsPopUp->SetLocalPosition({}).SetLocalScale(1).Hide();
    HideNoAdsButton();
}

void IAPManager::CloseAndMovePopUp() {
    HideNoAdsButton();
    // An earlier move or scale still running would pull against the new ones.
    Tweens::Kill(NoAdsPopUp);
    Tweens::Move(NoAdsPopUp, NoAdsPopUpButton->Position(), 1).Eased(Ease::Linear);
    Tweens::Scale(NoAdsPopUp, 0.1f, 1).Eased(Ease::Linear).Then([this] {
        // Centre and full size are restored once it is hidden, or the next opening would find it
        // tiny and at the button.
        NoAdsPopUp->SetLocalPosition({}).SetLocalScale(1).Hide();
    });
}

void IAPManager::ShowNoAdsFirstTime() {
    SetMoney();
    OpenNoAdsPopUp();
    Log::Info("TEST ShowNoAdsFirstTime");
    Prefs::SetFlag(KeyShowedFirstTime, true);
}

void IAPManager::ShowPopUpAfterInterstitials() {
    if (HasTestPack()) return SubIAPManager::Instance->OpenNoAdsPopUp();
    SetMoney();
    OpenNoAdsPopUp();
}

void IAPManager::ShowNoAdsButton() {
    if (HasTestPack()) return SubIAPManager::Instance->ShowNoAdsButton();
    if (Prefs::GetFlag(KeyShowedFirstTime)) HideNoAdsButton();
}

void IAPManager::RestoreCompleted(bool succeeded) {
    if (succeeded) ShowNoAdsButton();
}

// The result tells the caller whether to hand out the pack's extras. Unless IAPTestActive is set,
// nothing is recorded, reported or closed.
bool IAPManager::TakeTestPack(int pack, std::string_view event) {
    if (!IAPTestActive) return false;
    SetIsNoAdsBoughtTest(pack);
    SDKManager::Instance->SendCustomEventIAP(event);
    NoAdsPopUp->Hide();
    HideNoAdsButton();
    SubIAPManager::Instance->IAPBought();
    return true;
}

void IAPManager::BuySet1() {
    TakeTestPack(1, "Buy_NoAds");
}

void IAPManager::BuySet2() {
    if (!TakeTestPack(2, "Buy_NoAdsCoins")) return;
    MoneyManager::Instance->AddMoneyWithAnimation(_moneyAmounts[0], MoneyAmount1->Owner().Position());
}

void IAPManager::BuySet3() {
    if (!TakeTestPack(3, "Buy_NoAdsCoinsBoosters")) return;
    const Vec3 from = MoneyAmount2->Owner().Position();
    MoneyManager::Instance->AddMoneyWithAnimation(_moneyAmounts[1], from);
    SetSet3Bought(true);
    // Must come before Set3Bought, so that the boost starts at full length. Buying again during a
    // boost starts it over and does not add the time left.
    Prefs::SetFloat(KeySet3Timer, 0);
    Set3Bought();
    // The car has no delay and drops within this call; the truck follows a second later. Levels
    // count from 0, so 4 is the fifth.
    Reward{.Coupons = 10, .Fleet = {{CarTypes::CAR, 4}, {.Kind = CarTypes::TRUCK, .Level = 1, .After = 1}}}.Grant(from);
}

int IAPManager::GetRemainingTime() const {
    return CombinedBoostSeconds - ToInt(CountedSeconds());
}

void IAPManager::Set3Bought() {
    _timerActive = true;
    SpeedClickManager::Instance->ChangeAutoClickTime(CombinedBoostSeconds);
    SpeedClickManager::Instance->IAPAutoClickActive = true;
    DoubleGatesController& gates = *DoubleGatesController::Instance;
    gates.ChangeActiveTime(CombinedBoostSeconds);
    gates.IAPDoubleGatesActive = true;
    gates.ActivateDoubleGates();
}

void IAPManager::Update() {
    const SubIAPManager& boosts = *SubIAPManager::Instance;
    // Pauses and an open map stop the boost's clock, so it is spent in play time.
    if (!_timerActive || IsGamePaused() || (boosts.Map && boosts.Map->IsActive())) return;
    // Written on each counted frame, so closing the game costs no more than the frame in progress.
    Prefs::SetFloat(KeySet3Timer, CountedSeconds() + Time::Delta());
    // With 0.01 s left and a frame of 0.02 s the sum passes the full length, but the clamp brings
    // the remainder to exactly 0, and no negative time reaches the timer texts.
    const float remaining = CombinedBoostSeconds - CountedSeconds();
    SpeedClickManager& tempo = *SpeedClickManager::Instance;
    DoubleGatesController& gates = *DoubleGatesController::Instance;
    tempo.IAPSetAutoClickTimerText(remaining, CombinedBoostSeconds);
    gates.IAPSetTimerText(remaining, CombinedBoostSeconds);

    // One result goes to all three flags, so they cannot disagree. When it turns false the code
    // below runs once, because the next Update returns at the top.
    _timerActive = tempo.IAPAutoClickActive = gates.IAPDoubleGatesActive = remaining > 0;
    boosts.AutoClickLook.SetGold(_timerActive);
    boosts.DoubleGatesLook.SetGold(_timerActive);
    if (_timerActive) return;
    // Without this the boost would be taken up again at the next start, and
    // RewardedAdsIntervalManager would go on withholding its boost offers.
    SetSet3Bought(false);
    tempo.IAPStopAutoClick();
    gates.DisableDoubleGates();
}

}  // namespace tolltown

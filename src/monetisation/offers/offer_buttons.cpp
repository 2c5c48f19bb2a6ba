/*
 * Carries out the city screen's video offers and their refusals. A refused boost or extra gate
 * asks for an interstitial instead, while refused offline earnings still pay the plain amount.
 * Those earnings are worked out from the stored quit time, which the recorder renews every second
 * or, while earnings are owed, moves along with the clock. Payment ends in Renew, which restarts
 * both stored times.
 */
#include "monetisation/offers/offer_buttons.h"

#include "economy/boosters/double_gates_controller.h"
#include "economy/boosters/keep_gates_controller.h"
#include "economy/progress/mission_manager.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "monetisation/new_date_time.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr auto KeyQuitTime = "ApplicationQuitTime";
constexpr auto KeyLastFocusedTime = "LastFocusedTime";
constexpr float AutoClickSeconds = 45;

}  // namespace

void RewardedBoostOffer::Grant() {
    StartBoost();
    OwnIcon->Hide();
    if (IsIcon) return;
    // Stops a shrink under way, whose last step would show OwnIcon again after the offer is used
    // up.
    Tweens::Kill(View);
    View->Parent()->Hide();
}

void RewardedBoostOffer::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    InterstitialIntervalManager::Instance->ShowInterstitial();
    MinimizeButton();
}

void RewardedBoostOffer::MinimizeButton() {
    constexpr float Seconds = 1;
    constexpr float IconScale = 0.11f;
    // An icon has no pop-up left to shrink, and a second call during the move must not start
    // another.
    if (IsIcon || Tweens::IsTweening(View)) return;
    OtherIcon->Hide();
    Tweens::Scale(View, IconScale, Seconds);
    Tweens::Move(View, OwnIcon->Position(), Seconds).Then([this] {
        OwnIcon->Show();
        View->Parent()->Hide();
    });
}

void RewardedAutoClick::StartBoost() {
    SpeedClickManager::Instance->ChangeAutoClickTime(AutoClickSeconds);
    SpeedClickManager::Instance->AutoClickBought();
    MissionManager::Instance->OnAutoClick();
}

void RewardedDoubleGates::StartBoost() {
    DoubleGatesController::Instance->ActivateDoubleGates();
    MissionManager::Instance->OnDoubleGates();
}

void RewardedKeepGate::Grant() {
    KeepGatesController::Instance->AddExtraGate();
    MissionManager::Instance->OnExtraGate();
}

void RewardedKeepGate::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    InterstitialIntervalManager::Instance->ShowInterstitial();
}

Decimal RewardedOfflineEarnings::AmountFor(const Decimal& bestIncomePerSecond, double secondsAway) {
    constexpr double ShortAbsence = 5 * 60;
    constexpr double Shift = 3 * 60 * 60;  // Up to three of these count, each as 15 seconds of income.
    // Six hours away make 2 shifts, so an income of 10 pays 10 * 2 * 15 = 300. Ten minutes still
    // count as one shift.
    const int shifts = std::clamp(ToInt(secondsAway / Shift), 1, 3);
    const Decimal amount =
        secondsAway < ShortAbsence ? bestIncomePerSecond.Truncate() * 5 : bestIncomePerSecond * shifts * 15;
    // An income of 3 over one shift gives 45, which is raised to 100.
    return amount < 50 ? 100 : amount;
}

void RewardedOfflineEarnings::OnEnable() {
    // With no valid quit time stored the absence is about zero, so the short-absence amount is
    // offered.
    const double secondsAway = SecondsBetween(LoadDateTime(KeyQuitTime).value_or(Clock::Now()), Clock::Now());
    _moneyAmount = AmountFor(GainPerSecManager::Instance->GetCityGainPerSecMax(), secondsAway);
    MoneyAmountText->Set(Dollars(_moneyAmount));
}

void RewardedOfflineEarnings::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    Pay(1);
}

void RewardedOfflineEarnings::Pay(const Decimal& factor) {
    if (_moneyAmount <= 0) return;  // Paid already.
    // The amount is emptied as it is paid, which is what makes a second call stop at the check
    // above.
    MoneyManager::Instance->AddMoneyWithAnimation(std::exchange(_moneyAmount, 0) * factor,
                                                  MoneyAmountText->Owner().Position());
    // In the frame of the payment, so that no kill can come between the two.
    RewardedAdsIntervalManager::Instance->OfflineEarningsPaid();
    QuitTimeRecorder::Renew();
}

void QuitTimeRecorder::Renew() {
    for (const char* key : {KeyQuitTime, KeyLastFocusedTime}) StoreDateTime(key, Clock::Now());
}

void QuitTimeRecorder::LateUpdate() {
    const DateTime now = std::chrono::floor<std::chrono::seconds>(Clock::Now());
    // Once a second is enough, since the stored form has no fractions.
    if (_kept == now) return;
    if (!RewardedAdsIntervalManager::Instance->AreOfflineEarningsOwed()) {
        Renew();
    } else if (_kept) {
        // A quit at 10:00:00, last kept at 12:00:00, becomes 10:00:01 at 12:00:01 and so stays two
        // hours ago. Without a previous second in _kept nothing moves, because the gap before it
        // belongs to the absence.
        for (const char* key : {KeyQuitTime, KeyLastFocusedTime}) {
            if (const std::optional<DateTime> since = LoadDateTime(key)) StoreDateTime(key, *since + (now - *_kept));
        }
    }
    _kept = now;
}

void QuitTimeRecorder::OnAppFocus(bool focused) {
    if (focused) return;
    _kept.reset();  // The time until the return is an absence.
    // Owed earnings keep their older start; otherwise the new absence begins here.
    if (!RewardedAdsIntervalManager::Instance->AreOfflineEarningsOwed()) Renew();
}

}  // namespace tolltown

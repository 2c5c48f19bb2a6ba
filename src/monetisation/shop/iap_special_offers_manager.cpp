/*
 * Keeps one special offer current at a time and moves through a rotation whose place is saved in
 * the prefs. Init picks the list and restores index and end time; after that Update, paced by
 * physics steps, opens the current window when nothing is in the way and keeps its timers going.
 * _offerShowed holds the pop-up back, while _offersStarted says whether the hours are running. A
 * run-out timer and a purchase both lead to ChangeSpecialOffer.
 */
#include "monetisation/shop/iap_special_offers_manager.h"

#include "engine/ui/modal.h"
#include "monetisation/countdown_text.h"
#include "monetisation/new_date_time.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/state/game_state_manager.h"

namespace tolltown {
namespace {

constexpr auto KeyStarted = "SpecialOffersStarted";
constexpr auto KeyIndex = "SpecialOfferIndex";
constexpr auto KeyEnd = "SpecialOfferEndDateTime";
constexpr auto KeyCooldownEnd = "SpecialOfferCooldownEndDateTime";
constexpr std::chrono::minutes FirstStartWait{5};
constexpr float SecondsUntilNextPopsUp = 60;

}  // namespace

void IAPSpecialOffersManager::Init() {
    if (!LoadDateTime(KeyCooldownEnd)) {
        _cooldownEndDateTime = Clock::Now() + FirstStartWait;
        StoreDateTime(KeyCooldownEnd, _cooldownEndDateTime);
        Log::Info("[IAPSpecialOffersManager] {}", Prefs::GetString(KeyCooldownEnd));
    }
    _specialOffers = IAPManager::Instance->UsesTestFlow() ? SpecialOffersFlow1 : SpecialOffersFlow2;
    // An offer that waited for its turn comes only where it would be made.
    for (const SpecialOffersData& offer : _specialOffers) {
        if (Modal* window = offer.SpecialOffer ? offer.SpecialOffer->Get<Modal>() : nullptr) {
            window->StillOffered = [this, own = offer.SpecialOffer] {
                return !IsGamePaused() && !IsAnyShown(OtherPanels) &&
                       !RewardedAdsIntervalManager::Instance->IsPlayerAway({own, BG});
            };
        }
    }
    if (!Prefs::GetFlag(KeyStarted)) return;

    const int index = Prefs::GetInt(KeyIndex);
    const std::optional<DateTime> end = LoadDateTime(KeyEnd);
    // A saved index may lie beyond the list now in use, say 4 after a switch to a rotation of
    // three, and then the rotation begins again at 0.
    _specialOfferIndex = index >= 0 && index < std::ssize(_specialOffers) ? index : 0;
    _offersStarted = end.has_value();
    _specialOfferEndDateTime = end.value_or(DateTime{});
    _cooldownEndDateTime = *LoadDateTime(KeyCooldownEnd);
}

void IAPSpecialOffersManager::Update() {
    if (_fixedUpdateCount < StepsBetweenChecks) return;
    _fixedUpdateCount = 0;
    if (_specialOffers.empty() || Prefs::GetFlag(KeyUltimatePackBought)) return;
    if (IsGamePaused() || Clock::Now() <= _cooldownEndDateTime) return;
    if (!_offerShowed && !OtherPanelsActive()) ShowOffer();
    if (_offersStarted) SetTimerTexts();
}

bool IAPSpecialOffersManager::OtherPanelsActive() const {
    return IsAnyShown(OtherPanels) || RewardedAdsIntervalManager::Instance->IsPlayerBusy();
}

void IAPSpecialOffersManager::ShowOffer() {
    // The clock starts here for the first offer; one restored by Init keeps the end time it had,
    // so a restart grants no extra hours.
    if (!std::exchange(_offersStarted, true)) {
        Prefs::SetFlag(KeyStarted, true);
        StartCurrentOffersTime();
    }
    OpenOfferWindow();
    _offerShowed = true;
}

void IAPSpecialOffersManager::StartCurrentOffersTime() {
    // Fractions of an hour count: 0.5 becomes 1,800 seconds.
    const std::chrono::duration<double, std::ratio<3600>> hours(Current().SpecialOfferTimeHour);
    _specialOfferEndDateTime = Clock::Now() + std::chrono::round<std::chrono::seconds>(hours);
    StoreDateTime(KeyEnd, _specialOfferEndDateTime);
}

void IAPSpecialOffersManager::SetTimerTexts() {
    // Works out the time anew at each call, because ChangeSpecialOffer may replace both offer and
    // end time between the check and the texts.
    const auto secondsLeft = [this] { return SecondsBetween(Clock::Now(), _specialOfferEndDateTime); };
    if (secondsLeft() < 1) ChangeSpecialOffer();
    for (Text* timer : {Current().TimerIcon, Current().TimerOffer}) timer->Set(CountdownText(secondsLeft()));
}

// Hides the old offer before the index moves, since Current() follows the index. With three
// offers, index 2 gives (2 + 1) % 3 = 0. The new offer's icon is not shown here; that comes when
// its window closes.
void IAPSpecialOffersManager::ChangeSpecialOffer() {
    if (_specialOffers.empty()) return;
    SetActive({BG, Current().SpecialOffer, Current().SpecialOfferIcon}, false);
    _specialOfferIndex = (_specialOfferIndex + 1) % static_cast<int>(_specialOffers.size());
    Prefs::SetInt(KeyIndex, _specialOfferIndex);
    StartCurrentOffersTime();

    _offerShowed = true;
    // A delay still pending from an earlier change would clear the flag too soon, so it is dropped
    // and the full minute starts again.
    CancelCalls();
    After(SecondsUntilNextPopsUp, [this] { _offerShowed = false; });
}

void IAPSpecialOffersManager::OpenOfferWindow() {
    if (_specialOffers.empty()) return;
    SubIAPManager::Instance->SetMoney();
    SetActive({BG, Current().SpecialOffer}, true);
    Current().SpecialOfferIcon->Hide();
}

void IAPSpecialOffersManager::CloseOfferWindow() {
    if (_specialOffers.empty()) return;
    Current().SpecialOfferIcon->Show();
    SetActive({BG, Current().SpecialOffer}, false);
}

}  // namespace tolltown

/*
 * Switches the city's screen between normal play, the level menu and a running level. Opening and
 * closing the menu swaps the icon and settings button for it; a running level also hides the
 * listed city objects and stops both ad intervals. PutCityToSleep does both directions, so
 * whatever it turns off for a level comes back with the opposite call.
 */
#include "challenges/hub/challenge_entry.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "engine/storage/prefs.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr auto HighlightKey = "LastChallengeTEHighlightRoadLevel";  // One for both modes.

}  // namespace

void ShowCount(Text& label, int count, std::string_view unit) {
    // A count of 0 hides the whole row, though the text is still written; 3 with the unit "s"
    // reads "3s".
    label.Owner().Parent()->SetActive(count > 0);
    label.Set(fmt::format("{}{}", count, unit));
}

void ChallengeEntry::ShowChallengeMenu() {
    TrafficManager::Instance->ChallengeActive = true;
    MoneyManager::Instance->MoneyTextInChallengeMenu = WalletText;
    WalletText->Set(Dollars(MoneyManager::Instance->GetMoneyAmount()));
    SetActive({ChallengeIcon, ChallengeOffer, GameplaySettingsButton}, false);
    ChallengeMenu->Show();
}

void ChallengeEntry::CloseChallengeMenu() {
    ChallengeMenu->Hide();
    SetActive({ChallengeIcon, GameplaySettingsButton}, true);
    TrafficManager::Instance->ChallengeActive = false;
}

void ChallengeEntry::ClickOnChallengeOfferClose() {
    ChallengeIcon->Show();
    ChallengeOffer->Hide();
}

void ChallengeEntry::ActivateChallenge() {
    PutCityToSleep(true);
}

void ChallengeEntry::DisableChallenge() {
    PutCityToSleep(false);
}

void ChallengeEntry::PutCityToSleep(bool asleep) {
    _cityAsleep = asleep;
    TrafficManager::Instance->ChallengeActive = asleep;
    SetActive(ObjectsToDisable, !asleep);
    RewardedAdsIntervalManager::Instance->StopIntervalForChallenge = asleep;
    InterstitialIntervalManager::Instance->StopIntervalForChallenge = asleep;
}

void ChallengeEntry::OnStateChangePlayingCallback() {
    // The end of a network outage brings the city's screen back, even in the middle of a level.
    if (_cityAsleep) SetActive(ObjectsToDisable, false);
}

void ChallengeEntry::SetIconWarning(int openLevels) {
    ShowCount(*IconWarningText, openLevels);
    SetHighlight(openLevels > 0);
}

void ChallengeEntry::SetHighlight(bool wanted) {
    const int roads = IntersectionUpgrade::Instance->TotalDrawedRoadCount;
    // With 4 saved and 5 roads drawn, the icon lights and 5 is saved; the next call at 5 roads
    // puts it out again. An unwanted highlight leaves the saved count alone, so that road can
    // still light the icon later.
    const bool isNews = wanted && Prefs::GetInt(HighlightKey) != roads;
    IconHighlight->SetActive(isNews);
    if (isNews) Prefs::SetInt(HighlightKey, roads);
}

}  // namespace tolltown

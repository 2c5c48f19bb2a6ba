/*
 * Decides when the city offers traffic escape, and opens its menu. Each road drawn refreshes the
 * icon's badge and, once the road conditions and the tutorial are met, leads to the first offer,
 * which a saved flag limits to one showing. Menu and activation calls do this mode's own work,
 * then hand over to ChallengeEntry.
 */
#include "challenges/challenge_manager.h"

#include "challenges/traffic_escape/challenge_te_manager.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/sdk_manager.h"

namespace tolltown {
namespace {

constexpr auto OfferedKey = "Challenge_TE_Offered";

bool HasRoadLevel() {
    return IntersectionUpgrade::GetFirstBigMapIntersectionLevelPrefs() >= ChallengeEntry::FirstRoadLevel;
}

}  // namespace

void ChallengeManager::Initialize() {
    // Read before OnRoadDrawn, which can set this flag: when the first offer comes up during this
    // call, the icon stays as it was until the offer is closed.
    if (Prefs::GetFlag(FirstOfferKey)) ChallengeIcon->Show();
    OnRoadDrawn();
}

void ChallengeManager::OnRoadDrawn() {
    if (!TE_Active) return;
    Challenge_TE_Manager::Instance->CheckAndSetIconWarning();
    if (HasRoadLevel() && ChallengeLevelMenu::DrawnRoads() >= FirstRoadLevel) Show_TE_Offer_FirstTime();
}

void ChallengeManager::Show_TE_Offer_FirstTime() {
    if (!TE_Active || !IsTutorialCompleted() || Prefs::GetFlag(FirstOfferKey)) return;
    ChallengeOffer->Show();
    RewardedAdsIntervalManager::Instance->SetChallengeOfferShowed_TE(true);
    Prefs::SetFlag(FirstOfferKey, true);
}

void ChallengeManager::ShowOffer() {
    if (TE_Active && IsTutorialCompleted()) ChallengeOffer->Show();
}

void ChallengeManager::ShowOfferAfter5Minutes() {
    RewardedAdsIntervalManager::Instance->SetChallengeOfferShowed_TE(false);
    Prefs::SetInt(OfferedKey, 0);
}

void ChallengeManager::ClickOnChallengeIcon() {
    SDKManager::Instance->ChallengeIconClicked();
    ShowChallengeMenu();
}

void ChallengeManager::ShowChallengeMenu() {
    LockedPanel->SetActive(!HasRoadLevel());
    Challenge_TE_Manager::Instance->SetLevelUIs();
    // Puts the light out without touching the saved road count, which SetHighlight writes only
    // when it lights the icon.
    SetHighlight(false);
    ChallengeEntry::ShowChallengeMenu();
}

void ChallengeManager::ActivateChallenge() {
    Log::Info("ACTIVE CHALLANGE 1");
    ChallengeEntry::ActivateChallenge();
    Log::Info("ACTIVE CHALLANGE 2");
}

}  // namespace tolltown

#include "challenges/parking_jam/pj_manager.h"

#include "challenges/parking_jam/pj_flow.h"
#include "engine/storage/prefs.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/sdk_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr int PricesPerRoad = 16;
constexpr float FirstHardListPriceMultiplier = 500;
constexpr int VideoLevelEvery = 3;  // Hard levels 3, 6, 9 and so on.

}  // namespace

void PJ_Manager::Initialize() {
    if (PJ_Active && Prefs::GetFlag(OfferShownKey)) ChallengeIcon->Show();
    CheckAndSetIconWarningInChallangeMenu();
}

void PJ_Manager::ShowOfferFirstTime() {
    // The same road may bring the traffic-escape offer a moment later; this one waits for it to close.
    if (PJ_Active && !Prefs::GetFlag(OfferShownKey)) _offerWaiting = true;
}

void PJ_Manager::Update() {
    // Like the other offers, it comes to the player free in the city: not over the traffic-escape offer that the same
    // road brings, nor over the menu or the level that this one leads to.
    if (!_offerWaiting || RewardedAdsIntervalManager::Instance->IsPlayerBusy()) return;
    _offerWaiting = false;
    Log::Info("Challange Offer Showed First Time");
    Prefs::SetFlag(OfferShownKey, true);
    ChallengeOffer->Show();
}

void PJ_Manager::ShowChallengeMenu() {
    SDKManager::Instance->ChallengeIconClicked();
    PJ_LevelMenuManager::Instance->SetLevelUIs();
    ChallengeEntry::ShowChallengeMenu();
    PJ_LevelMenuManager::Instance->CheckAndSetIconWarningsInChallengeMenu();
}

void PJ_Manager::DisableChallenge() {
    ChallengeEntry::DisableChallenge();
    if (ChallengeMenu->IsActive()) TrafficManager::Instance->ChallengeActive = true;
}

void PJ_Manager::CheckAndSetIconWarningInChallangeMenu() {
    const PJ_LevelMenuManager* menu = PJ_LevelMenuManager::Instance;
    if (!PJ_Active || !menu || !menu->ListsLoaded()) return;
    PJ_LevelMenuManager::Instance->CheckAndSetIconWarning();
}

PJ_LevelMenuManager::PJ_LevelMenuManager() {
    Define("PJ_", PJ_HardLevels, PJ_EpicLevels, PricesPerRoad);
}

void PJ_LevelMenuManager::Start() {
    ChallengeLevelMenu::Start();
    _listsLoaded = true;
    PJ_Manager::Instance->CheckAndSetIconWarningInChallangeMenu();
}

void PJ_LevelMenuManager::PrepareRecord(ChallengeLevelData& record, bool isNewList) {
    record.ChallengeType = ChallengeTypes::ParkingJam;
    record.PriceMultiplierByGainPerSec = isNewList && !record.IsEpic ? FirstHardListPriceMultiplier : 0;
}

bool PJ_LevelMenuManager::CanLoad(LevelId id) const {
    const LevelSlots& slots = id.IsEpic ? EpicSlots : HardSlots;
    return LoadLevel<PJ_Level>(id.IsEpic ? Epic.Assets : Hard.Assets, slots, slots.SlotOf(id.Level)).has_value();
}

std::optional<ChallengeLevelMenu::AssetSummary> PJ_LevelMenuManager::EnterLevel() {
    ChallengeLevelData& record = Selected();
    if (!PJ_LevelController::Instance->StartLevelWithIndex(record.Level, record.IsEpic)) return std::nullopt;
    // Until it is won. A player who closes the app in the middle of a level has failed it.
    record.LevelEnded = record.Failed = true;
    Hard.Save();
    Epic.Save();
    const PJ_Level& level = *PJ_LevelController::Instance->CurrentLevelData;
    return AssetSummary{.Mode = level.Mode,
                        .IsEpic = level.IsEpic,
                        .Hints = level.LevelEndHintBoosterReward,
                        .Helpers = level.LevelEndSkipLevelBoosterReward,
                        .AutoClickSeconds = level.LevelEndAutoClickReward,
                        .DoubleGatesSeconds = level.LevelEndDoubleGatesReward};
}

void PJ_LevelMenuManager::RestartLevel() {
    if (EnterLevel()) return;
    CloseMode();
    TellUnavailable();
}

void PJ_LevelMenuManager::DestroyLevel() {
    PJ_LevelCreator::Instance->DestroyActiveLevel();
}

ChallengeLevelTypes PJ_LevelMenuPiecePrefab::TypeOnceReached(const ChallengeLevelData& record) const {
    using enum ChallengeLevelTypes;
    if (!record.IsEpic && record.Level % VideoLevelEvery != 0)
        return record.UnlockedWithMoney ? Unlocked : LockedWithMoney;
    return record.UnlockedWithRW ? Unlocked : LockedWithRW;
}

}  // namespace tolltown

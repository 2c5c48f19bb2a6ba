/*
 * Fits the traffic-escape mode into the shared level menu by overriding its hooks, which pass the
 * work on to the level controller, the level creator and the joker manager. Entering a level
 * builds it first and then reads the creator's data to tell the menu its rewards. The idle offer
 * and the turn of the grounds are also handled here, the latter through an index kept in Prefs.
 */
#include "challenges/traffic_escape/challenge_te_manager.h"

#include "challenges/challenge_manager.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "shell/state/game_state_manager.h"

namespace tolltown {
namespace {

constexpr int PricesPerRoad = 8;
constexpr float IdleSecondsToOffer = 300;
constexpr auto GroundKey = "Challenge_TE_Ground_Theme";

}  // namespace

Challenge_TE_Manager::Challenge_TE_Manager() {
    Define("TE_", TE_HardLevels, TE_EpicLevels, PricesPerRoad);
}

int Challenge_TE_Manager::ProgressFor(const ChallengeLevelList& list) const {
    return list.IsEpic ? Hard.CompletedCount() : DrawnRoads();
}

void Challenge_TE_Manager::SetLevelUIs() {
    _challengeLastClickTimer = 0;
    ChallengeLevelMenu::SetLevelUIs();
}

// The timer stands still, but is not cleared, while the game is paused, the mode is inactive or a
// level runs. Past 300 seconds it restarts whether or not an offer follows, so the records are
// searched once a period, not every frame.
void Challenge_TE_Manager::Update() {
    if (IsGamePaused() || !ChallengeManager::Instance->TE_Active || IsLevelRunning()) return;
    _challengeLastClickTimer += Time::Delta();
    if (_challengeLastClickTimer <= IdleSecondsToOffer) return;
    _challengeLastClickTimer = 0;
    const auto isUntried = [&](const auto& record) {
        return !record.LevelEnded && Hard.IsReached(record.Level, DrawnRoads());
    };
    if (std::ranges::any_of(Hard.Records, isUntried)) ChallengeManager::Instance->ShowOfferAfter5Minutes();
}

void Challenge_TE_Manager::PrepareRecord(ChallengeLevelData& record, bool /*isNewList*/) {
    // A level that does not load leaves default data, so its record still gets a type, with zero
    // boosters.
    const auto level = LoadLevel<LevelData>(PageOf(record.IsEpic).Assets, record.Level).value_or(LevelData{});
    record.ChallengeType = ChallengeTypes::TrafficEscape;
    record.Booster1Count = level.LevelEndHintJokerReward;
    record.Booster2Count = level.LevelEndHammerJokerReward;
    record.PriceMultiplierByGainPerSec = level.PriceMultiplierByGainPerSec;
    record.RewardMoneyMultiplierByGainPerSec = level.RewardMoneyMultiplierByGainPerSec;
}

bool Challenge_TE_Manager::CanLoad(LevelId id) const {
    return LoadLevel<LevelData>(id.IsEpic ? Epic.Assets : Hard.Assets, Slots, Slots.SlotOf(id.Level)).has_value();
}

std::optional<ChallengeLevelMenu::AssetSummary> Challenge_TE_Manager::EnterLevel() {
    // Has to come before GetLevelData, because the start is what hands the creator this level's
    // data.
    if (!TE_LevelController::Instance->StartLevelWithIndex(Selected().Level, Selected().IsEpic)) return std::nullopt;
    const LevelData& level = TE_LevelCreator::Instance->GetLevelData();
    return AssetSummary{.Mode = level.Mode,
                        .IsEpic = level.IsEpic,
                        .Hints = level.LevelEndHintJokerReward,
                        .Helpers = level.LevelEndHammerJokerReward,
                        .AutoClickSeconds = level.LevelEndAutoClickReward,
                        .DoubleGatesSeconds = level.LevelEndDoubleGatesReward};
}

void Challenge_TE_Manager::RestartLevel() {
    // A failed load leaves the old board standing, so the mode is closed before the player is
    // told.
    if (EnterLevel()) return;
    CloseMode();
    TellUnavailable();
}

void Challenge_TE_Manager::DestroyLevel() {
    TE_LevelCreator::Instance->DestroyLevelParent();
}

void Challenge_TE_Manager::GrantHelpers(const AssetSummary& asset, int times) {
    TE_JokerManager::Instance->HammerJoker->IncreaseJokerAmount(asset.Helpers * times);
    TE_JokerManager::Instance->HintJoker->IncreaseJokerAmount(asset.Hints * times);
}

void Challenge_TE_Ground_Theme::OnEnable() {
    const int count = static_cast<int>(Grounds.size());
    // Reducing before adding 1 copes with a list that has shrunk: with 3 grounds, a stored 2 gives
    // 0 and a stored 7 gives 2. The max keeps a negative value from becoming a negative index.
    // Grounds must not be empty, since its size is the divisor.
    const int index = (std::max(Prefs::GetInt(GroundKey), 0) % count + 1) % count;
    Prefs::SetInt(GroundKey, index);
    Owner().Spawn("Town", Grounds[index]);
}

}  // namespace tolltown

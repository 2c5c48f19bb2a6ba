/*
 * Paces interstitials by play time. Update runs two clocks, the total play time and the time since
 * ResetInterval, works out the interval for the chosen variant and renews the permission each
 * frame; ShowInterstitial drops a request that comes without it. The interval follows the total
 * play time or, when Variant2 is set, the history of watched and refused videos or a fixed value.
 */
#include "monetisation/pacing/interstitial_interval_manager.h"

#include <array>

#include "economy/saved_keys.h"
#include "engine/scene/time.h"
#include "monetisation/ads/ad_manager.h"
#include "sdk/utilities.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"

namespace tolltown {
namespace {

constexpr int ForcingVariant = 3;
constexpr float SecondsUntilForced = 90;

}  // namespace

void InterstitialIntervalManager::Update() {
    // Both clocks stand still while the game is paused or the tutorial is unfinished.
    if (!Active || IsGamePaused() || !IsTutorialCompleted()) return;
    const float before = _gameTimer;
    _gameTimer += Time::Delta();
    if (std::floor(before) != std::floor(_gameTimer)) SaveGameTimer();  // Once a second, so that a kill keeps it.
    _intervalTimer += Time::Delta();
    if (GameTimerText)
        GameTimerText->Set(fmt::format("GAME TIME: {}:{}", ToInt(_gameTimer) / 60, ToInt(_gameTimer) % 60));
    if (InterstitialIntervalText) {
        InterstitialIntervalText->Set(
            fmt::format("AdInterval: {}  AdInterval timer: {}", _intervalFrequence, ToInt(_intervalTimer)));
    }
    ChangeIntervalFrequence();

    // Worked out afresh each frame, so a permission forced by ShowInterFromChallenges does not
    // outlast the next update.
    _canShowAds = false;
    // The exchange stands last so that the flag is set only when the forced ad is due. It then
    // holds until ResetInterval, which limits the forced ad to one per interval.
    if (Variant2 == ForcingVariant && _intervalTimer >= SecondsUntilForced &&
        !std::exchange(_forcedInterShowed, true)) {
        SDKManager::Instance->SendCustomEventRewardedDenied("Forced");
        SDKManager::Instance->SendInterstitialEvent("Forced");
        ShowInterFromChallenges();
    }
    if (_intervalTimer >= static_cast<float>(_intervalFrequence)) _canShowAds = true;
}

void InterstitialIntervalManager::ShowInterstitial() {
    DevLog::Log("[插屏] 展示插屏");
    if (!Active || !_canShowAds) return;
    StartInterstitial();
    AdManager::Instance->ShowInterstitial();
    ChangeIntervalFrequence();
}

void InterstitialIntervalManager::ShowInterFromChallenges() {
    // This skips the interval, but ShowInterstitial still refuses while Active is off.
    _canShowAds = true;
    ShowInterstitial();
}

void InterstitialIntervalManager::ResetInterval() {
    _intervalTimer = 0;
    _canShowAds = false;
    _forcedInterShowed = false;
}

void InterstitialIntervalManager::ChangeIntervalFrequence() {
    _intervalFrequence = Variant2 == 0 ? IntervalByTimePlayed() : IntervalByEngagement();
}

int InterstitialIntervalManager::IntervalByTimePlayed() const {
    // After 400 seconds of play the stage is 1, so Variant 1 waits 60 seconds and Variant 2 waits
    // 90.
    const int stage = _gameTimer < 360 ? 0 : _gameTimer < 660 ? 1 : 2;
    if (Variant == 1) return std::array{90, 60, 50}[stage];
    if (Variant == 2) return std::array{120, 90, 60}[stage];
    return _intervalFrequence;
}

int InterstitialIntervalManager::IntervalByEngagement() const {
    // Seconds, by the number of refusals in a row that the history ends with.
    struct Intervals {
        std::array<int, 5> Light, Medium, Heavy;
    };
    static constexpr Intervals Variants[] = {
        {{90, 60, 60, 60, 60}, {100, 75, 75, 75, 75}, {120, 90, 90, 90, 90}},
        {{90, 75, 60, 50, 50}, {100, 90, 80, 70, 60}, {120, 90, 90, 90, 90}},
    };
    if (Variant2 == ForcingVariant) return 60;
    // Other values keep the current interval, and the table below is indexed only with 1 or 2.
    if (Variant2 != 1 && Variant2 != 2) return _intervalFrequence;

    const auto lastWatched =
        std::ranges::find(AdWatchAndLevelsList.rbegin(), AdWatchAndLevelsList.rend(), true, &AdWatchAndLevels::Watched);
    // A history ending in watched, refused, refused gives 2, so a light watcher in variant 2 waits
    // 60 seconds. If no video was watched, all entries count as refusals. The cap of 4 is the last
    // index of the rows.
    const auto refusals = std::min<std::size_t>(lastWatched - AdWatchAndLevelsList.rbegin(), 4);
    const bool heavy = GetWatchedRVAmountLastXLevel(20) > 9 || GetWatchedRVAmountLastXLevel(10) >= 5;
    // An empty history counts as light, so a new run starts at 90 seconds in both variants.
    const bool light = GetWatchedRVAmountLastXLevel(5) <= 1 && GetWatchedRVAmountLastXLevel(15) < 5;
    const Intervals& intervals = Variants[Variant2 - 1];
    return (heavy ? intervals.Heavy : light ? intervals.Light : intervals.Medium)[refusals];
}

int InterstitialIntervalManager::GetWatchedRVAmountLastXLevel(int levels) const {
    const int now = SDKManager::Instance->GetSessionLevel();
    return static_cast<int>(std::ranges::count_if(AdWatchAndLevelsList, [&](const AdWatchAndLevels& offer) {
        // Both ends count: at level 30, a span of 5 takes in levels 25 to 30.
        return offer.Watched && offer.Level >= now - levels && offer.Level <= now;
    }));
}

void InterstitialIntervalManager::StartInterstitial() {
    if (InterstitialImage) InterstitialImage->Paint = Colors::Green;
}

void InterstitialIntervalManager::CloseInterstitial() {
    if (InterstitialImage) InterstitialImage->Paint = Colors::Red;
}

void InterstitialIntervalManager::SaveGameTimer() const {
    Prefs::SetFloat("GameTimerForInterstitialInterval", _gameTimer);
}

void InterstitialIntervalManager::OnAppFocus(bool focused) {
    // Keeps the fraction of a second played since the last save in Update.
    if (!focused) SaveGameTimer();
}

}  // namespace tolltown

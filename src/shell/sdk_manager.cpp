/*
 * Brings the game into play shortly after the scene starts, runs a clock of play time and keeps
 * counters in the preferences. Update passes through TakeFirstTap until the first tap has been
 * dealt with, and after that drives the clock directly. The clock raises a stored level by one per
 * period, and pauses do not count. The event methods either add to a counter or write to the log.
 */
#include "shell/sdk_manager.h"

#include "economy/city/upgrade_manager.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/ab_test.h"
#include "traffic/race/race_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr float StartUpDelay = 0.25f;
constexpr float PlayClockPeriod = 30;

constexpr auto PlayClockKey = "SecretLevel";
constexpr auto WatchedVideosKey = "Watched_RV_Count";
constexpr auto WatchedInterstitialsKey = "Watched_Interstitial_Count";
constexpr auto BoughtPacksKey = "Bought_IAP_Count";
constexpr auto RacePrizesKey = "RaceCount";
constexpr auto AdReportKey = "AdDatas";

bool IsNoAdsPopUpShown() {
    // A missing pop-up counts as not shown.
    auto shown = [](const Object* popUp) { return popUp && popUp->IsActive(); };
    return shown(IAPManager::Instance->NoAdsPopUp) || shown(SubIAPManager::Instance->NoAdsPopUp);
}

}  // namespace

void SDKManager::Start() {
    // Both begin at the stored level, or at 1 when there is none. The clock raises only
    // _secretLevel, so the difference is the number of periods completed since Start.
    _secretLevel = _sessionStartSecretLevel = Prefs::GetInt(PlayClockKey, 1);
    StartRoutine(StartUp());
}

Routine<> SDKManager::StartUp() {
    co_await Seconds(StartUpDelay);
    GameStateManager::Instance->ChangeState(GameStates::PLAYING);
    ABSystemManager::Instance->InitializeABTests();
    IAPManager::Instance->OnFalkwenReady();
}

void SDKManager::Update() {
    if (IsGamePaused()) return;
    if (_firstClick || TakeFirstTap()) AdvancePlayClock();
}

// Returns whether the clock may advance in this frame. Going offline closes the hint and costs one
// frame, after which Update no longer asks.
bool SDKManager::TakeFirstTap() {
    if (!Device::IsNetworkReachable()) {
        CloseCrossPromo();  // A hint left showing would hold back every offer.
        return false;
    }
    // Without a new tap the clock simply runs on. A tap during a no-ads pop-up or after a race is
    // not taken as the first one, so the hint stays.
    if (!Input::PointerDown() || IsNoAdsPopUpShown() || RaceManager::Instance->GetRaceOver()) return true;
    // A tap on the interface leaves the hint open and holds the clock for this frame.
    if (IsPointerOverUIObject()) return false;
    CloseCrossPromo();
    return true;
}

void SDKManager::AdvancePlayClock() {
    // exchange returns the old value, so the call that first sets the flag adds no time.
    if (!std::exchange(_levelStarted, true)) return;
    _timer += Time::Delta();
    if (_timer < PlayClockPeriod) return;
    // Time beyond the period is dropped: 29.9 plus 0.2 seconds completes one and starts the next
    // from 0, not 0.1.
    _timer = 0;
    _secretLevel = SaturatingAdd(_secretLevel, 1);
    SpeedClickManager::Instance->TotalTapCountEvent();
    Prefs::SetInt(PlayClockKey, _secretLevel);
}

void SDKManager::CloseCrossPromo() {
    _firstClick = true;
    SetActive(CrossPromoTapTutorial, false);
}

int SDKManager::GetWatchedRVCount() const {
    return SaturatingAdd(Prefs::GetInt(WatchedVideosKey), 1);
}

int SDKManager::GetWatchedInterCount() const {
    return SaturatingAdd(Prefs::GetInt(WatchedInterstitialsKey), 1);
}

void SDKManager::ParseAdDatas() {
    if (!Prefs::Has(AdReportKey)) return;
    // Flattens the report so that it can be split at commas. {"adNetwork":"x","id":1} falls into
    // one piece with adNetwork = x and another with id =1, where spaces stand for the quotes and
    // braces.
    std::string report = ReplaceAll(Prefs::GetString(AdReportKey), ":", "=");
    for (const char* mark : {"\"", "{", "}"}) report = ReplaceAll(report, mark, " ");
    for (const std::string& piece : Split(report, ',')) {
        Log::Info("{}", piece);
        auto has = [&](const char* word) { return piece.find(word) != std::string::npos; };
        if (has("adNetwork") && !has("auction") && !has("encryptedCPM")) {
            // Takes what follows the first equals sign, spaces included. Without one, npos + 1
            // wraps to 0 and the whole piece is taken. If several pieces match, the last one wins.
            LastWatchedAdNetwork = piece.substr(piece.find('=') + 1);
        }
    }
}

bool SDKManager::IsPointerOverUIObject() {
    return Ui::IsPointerOverUi();
}

void SDKManager::OnFalkwenReadyEvent() {
    Log::Info("OnFalkwenReadyEvent");
    _adSideReady = true;
    // Start launches the same routine, so its steps must bear being run again.
    StartRoutine(StartUp());
}

void SDKManager::SendCustomEventRewarded(std::string_view) {
    // The argument is not read, so one total covers every call.
    Prefs::AddInt(WatchedVideosKey, 1);
}

void SDKManager::SendCustomEventRewardedDenied(std::string_view) {
    Prefs::AddInt(WatchedInterstitialsKey, 1);
}

void SDKManager::SendCustomEventIAP(std::string_view) {
    Prefs::AddInt(BoughtPacksKey, 1);
}

void SDKManager::SendCustomRaceRewardCollectEvent(int) {
    Prefs::AddInt(RacePrizesKey, 1);
}

void SDKManager::SendUpgradesEventWithValueAndStateIndex(std::string_view name, int level) {
    if (!Device::IsEditor) return;
    // The name runs straight into the first label: "Road" at level 3 begins "RoadLevel=3;".
    Log::Info("{}Level={};StateIndex={};SecretLevel={};", name, level,
              UpgradeManager::Instance->SelectedBigMapCityIndex, _secretLevel);
}

void SDKManager::ChallengeEvent(std::string_view placement, int, std::string_view) {
    Log::Info("{}", placement);
}

void SDKManager::ChallengeRewardedEvent(std::string_view placement) {
    Log::Info("{}", placement);
}

void SDKManager::ChallengeIconClicked() {
    Log::Info("ChallengeIconClicked");
}

}  // namespace tolltown

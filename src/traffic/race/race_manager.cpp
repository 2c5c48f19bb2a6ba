/*
 * Carries the race through offer, race, prize and cooldown. The stages are saved flags, and those
 * for race, cooldown and finish have copies in members that must change with them. Init rebuilds
 * the stage from the save; from then on Update drives it, as SetTimerTexts compares the clock with
 * _endTime and calls RaceTimeOver or CoolDownTimeOver when the time is up. RoadDrawed can end the
 * race earlier through RaceOver. RewardClaimedOrLostPageClosed then starts the cooldown, whose end
 * leads back to OfferEvent.
 */
#include "traffic/race/race_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/storage/prefs.h"
#include "monetisation/countdown_text.h"
#include "monetisation/new_date_time.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/race/race_keys.h"

namespace tolltown {
namespace {

using namespace RaceKeys;

constexpr float DoubleGatesResumeDelay = 1;
constexpr float FirstOfferDelay = 10;
constexpr auto OfferCall = "Offer";
constexpr double SecondsPerHour = 3600;

bool IsSet(const char* key) {
    return Prefs::GetInt(key) != 0;
}

}  // namespace

bool RaceManager::IsGateOpen() const {
    return IntersectionUpgrade::GetFirstBigMapIntersectionLevelPrefs() >= GateRoadLevel;
}

bool RaceManager::GetRaceOver() const {
    return IsSet(Over);
}

bool RaceManager::HasOfferAccepted() const {
    return IsSet(OfferAcceptedKey);
}

int RaceManager::GetPlayerPlace() const {
    return Prefs::GetInt(PlayerWonTheRace);
}

void RaceManager::Init() {
    AfterUnscaled(DoubleGatesResumeDelay, [] { SubIAPManager::Instance->SetDoubleGates(); });
    ChangeRacePanel2Visibility();
    TargetRoadAmount = Tuning::Whole("RaceTargetRoad");

    const int variant = ABRace::Instance ? ABRace::Instance->Variant : 0;
    if (variant == 2) {
        _useSlider = true;
        SetActive(Variant1Panel, false);
        SetActive(Variant2Panel, true);
    } else if (variant == 1) {
        SetActive(Variant1Panel, true);
        SetActive(Variant2Panel, false);
    }

    // A save without this key has seen no race, so the racers are reset before LoadRacers reads
    // their data at the end.
    if (!Prefs::Has(InRace)) SetOtherRacersRandomly();
    _raceOver = IsSet(Over);
    _playerWonTheRace = GetPlayerPlace() != 0;
    LoadTimer();
    // The prize was not taken before the game closed, so it is brought up again, at once or from
    // Update when the player is free.
    if (_raceOver) {
        SetActive(RaceButtonWarning, true);
        _prizeWaits = true;
        ShowWaitingPanel();
    }
    // A road drawn within the delay can start the race first; OfferEvent then finds Offered set
    // and does not start it a second time.
    if (!IsSet(Offered) && IsGateOpen()) {
        AfterUnscaled(
            FirstOfferDelay, [this] { OfferEvent(); }, OfferCall);
    } else if (IsSet(Offered)) {
        SetButtonAnPlayerPlace();
    }
    LoadRacers();
}

void RaceManager::LoadTimer() {
    _isInCooldown = IsSet(InCooldown);
    _isInRace = IsSet(InRace);
    // A date that cannot be read counts as none. A race without an end is over; one without a start ran its hours.
    _endTime = LoadDateTime(EndDateTime);
    _startTime = _endTime ? LoadDateTime(StartDateTime) : std::nullopt;
    if (_endTime && !_startTime) _startTime = *_endTime - std::chrono::hours(RaceHours);
}

void RaceManager::LoadRacers() {
    for (Racer* racer : Racers) racer->LoadData();
}

void RaceManager::SetOtherRacersRandomly() {
    for (Racer* racer : Racers) racer->ResetRace();
    SetPlaces();
}

void RaceManager::ChangeRacePanel2Visibility() {
    const float alpha = Tuning::Value("RacePanel2Visibility");
    for (Image* image : RacePanel2VisibilityObjects) image->Paint = image->Paint.WithAlpha(alpha);
}

// The cycle

void RaceManager::OfferEvent() {
    if (!IsSet(Offered)) {
        Prefs::SetFlag(Offered, true);
        // Accepted from the outset, so the player's roads count even before the panel is seen;
        // OfferOverOrRejected takes that back.
        Prefs::SetFlag(OfferAcceptedKey, true);
        _offerWaits = true;
        // The hours run from here, not from the player's answer.
        SetRaceTime();
    }
    SetButtonAnPlayerPlace();
    ShowWaitingPanel();
}

void RaceManager::SetRaceTime() {
    SDKManager::Instance->SendCustomEventLevelAsValue("RaceStarted", 0);
    const DateTime now = Clock::Now();
    _endTime = now + std::chrono::hours(RaceHours);
    StoreDateTime(EndDateTime, *_endTime);
    _isInCooldown = false;
    _isInRace = true;
    _startTime = now;
    StoreDateTime(StartDateTime, now);
    Prefs::SetFlag(InCooldown, false);
    Prefs::SetFlag(InRace, true);
}

void RaceManager::SetCooldownTime() {
    _endTime = Clock::Now() + std::chrono::hours(CooldownHours);
    StoreDateTime(EndDateTime, *_endTime);
}

void RaceManager::RaceTimeOver() {
    CheckRacerIntervals();  // The chances that are left, up to the end.
    _isInRace = false;
    Prefs::SetFlag(InRace, false);
    // Places are settled after the last chances and before RaceOver saves the player's.
    SetPlaces();
    RaceOver(true, RacerPlayer->GetPlace());
    // With _isInRace down, Update no longer rewrites the timers, and this text stays until the
    // cooldown begins.
    SetAllTimerTexts("比赛结束");
}

void RaceManager::CoolDownTimeOver() {
    _isInCooldown = false;
    Prefs::SetFlag(InCooldown, false);
    // With Offered still set, OfferEvent would start no new race.
    Prefs::SetFlag(Offered, false);
    OfferEvent();
}

void RaceManager::RaceOver(bool won, int place) {
    SetActive(RaceButtonWarning, true);
    // Saved before the panel opens, so that a game closed at this point still finds the prize in
    // Init.
    Prefs::SetFlag(Over, true);
    _raceOver = true;
    Prefs::SetInt(PlayerWonTheRace, won ? place : 0);
    _playerWonTheRace = won;
    if (_useSlider) SetActive(RacePanel2, false);
    _prizeWaits = true;
    ShowWaitingPanel();
}

bool RaceManager::IsPlayerBusy() const {
    const RewardedAdsIntervalManager* offers = RewardedAdsIntervalManager::Instance;
    return offers && offers->IsPlayerBusy();
}

void RaceManager::ShowWaitingPanel() {
    // While the player is busy the flags stay up, and Update tries again in a later frame. A flag
    // falls as its panel opens, which keeps Update from opening it again.
    if (!(_offerWaits || _prizeWaits) || IsPlayerBusy()) return;
    if (std::exchange(_offerWaits, false)) return SetActive(RaceOfferPanel, true);  // The prize comes after it.
    _prizeWaits = false;
    if (_useSlider) {
        OpenRaceWonPanel();
    } else {
        ShowStandingsThenPrize();
    }
}

void RaceManager::RewardClaimedOrLostPageClosed() {
    if (!_raceOver) return;  // Each finished race ends once.
    SetActive(RaceButtonWarning, false);
    _prizeWaits = false;
    Prefs::SetFlag(Over, false);
    Prefs::SetInt(PlayerWonTheRace, 0);
    _raceOver = false;
    _playerWonTheRace = false;
    _isInCooldown = true;
    Prefs::SetFlag(InCooldown, true);
    _isInRace = false;
    Prefs::SetFlag(InRace, false);
    SetCooldownTime();
    // OfferEvent starts the next race without resetting the racers, so without this step the old
    // road counts would carry over.
    SetOtherRacersRandomly();
    DisableRaceButton();
    Prefs::SetFlag(OfferAcceptedKey, false);
}

// Every frame

void RaceManager::Update() {
    if (!Active || IsGamePaused() || !IsGateOpen()) return;
    ShowWaitingPanel();
    // The timers go first: when the time is up, RaceTimeOver counts the last chances itself and
    // lowers _isInRace, so the racers are not checked twice in that frame.
    if (_isInCooldown || _isInRace) SetTimerTexts();
    if (_isInRace) CheckRacerIntervals();
    if (PlayerPlaceTextMenuButton && _isInCooldown) {
        PlayerPlaceTextMenuButton->Set("");
    } else {
        SetPlayerPlaceText();
    }
}

long long RaceManager::GetPassedTimeAsMinutes() const {
    if (!_startTime || !_endTime) return 0;
    // The result is in seconds, whatever the name says. A race from 12:00 to 18:00 that is looked
    // at again at 20:00 is cut off at 18:00 and gives 6 * 3600 = 21600.
    const DateTime until = std::min(Clock::Now(), *_endTime);
    // However the save was edited, a race lasts no longer than its hours.
    const double seconds = std::min(SecondsBetween(*_startTime, until), RaceHours * SecondsPerHour);
    return static_cast<long long>(std::floor(seconds));
}

void RaceManager::CheckRacerIntervals() {
    const long long elapsed = GetPassedTimeAsMinutes();
    for (Racer* racer : Racers) {
        // Racers get the time since the start, not since the last frame, which lets them make up
        // for hours when the game was closed. The player's count comes from RoadDrawed instead.
        if (!racer->IsPlayer()) racer->CheckRacerInterval(elapsed);
    }
}

std::optional<std::string> RaceManager::RemainingText(double seconds) {
    // Written this way round so that a NaN also counts as no time left. 0.9 gives none, 61.7 the
    // text for 61.
    if (!(seconds >= 1)) return std::nullopt;
    return CountdownText(std::floor(seconds));
}

void RaceManager::SetTimerTexts() {
    if (_raceOver) SetAllTimerTexts("0");
    // A stage without an end time has 0 seconds left, so it ends now instead of running on
    // forever.
    const double remaining = _endTime ? SecondsBetween(Clock::Now(), *_endTime) : 0;
    const std::optional<std::string> text = RemainingText(remaining);
    if (text) return SetAllTimerTexts(*text);
    if (_isInCooldown) {
        CoolDownTimeOver();
    } else if (_isInRace) {
        RaceTimeOver();
    }
}

void RaceManager::SetAllTimerTexts(const std::string& text) {
    for (Text* timer :
         {OfferTimerText.Get(), OfferTimerText2.Get(), OfferTimerTextMenuButton.Get(), OfferTimerTextSlider.Get()}) {
        if (timer) timer->Set(text);
    }
}

void RaceManager::TimerUpdate() {
    if (_isInCooldown || _isInRace) SetTimerTexts();
}

// The player's roads and the standings

void RaceManager::RoadDrawed() {
    if (!Active || !IsGateOpen()) return;
    // The road that starts the race is not counted in it.
    if (!IsSet(Offered)) return OfferEvent();
    if (_raceOver || !_isInRace || !HasOfferAccepted()) return;
    RacerPlayer->IncreaseUpgradedRoadAmount();
    if (RacerPlayer->GetUpgradedRoadAmount() >= TargetRoadAmount) RaceOver(true, RacerPlayer->GetPlace());
    if (!_raceOver) SetPlaces();
}

void RaceManager::SetPlaces() {
    // Finished racers take up the first numbers and the rest are ranked below them by roads. With
    // one finished and the others at 7, 4 and 4, these get 2, 3 and 4; the stable sort leaves the
    // tie in the order of Racers.
    int place = 1;
    std::vector<Racer*> running;
    for (Racer* racer : Racers) {
        if (racer->IsCompleted()) {
            ++place;
        } else {
            running.push_back(racer);
        }
    }
    std::ranges::stable_sort(running, std::greater{}, &Racer::GetRacerUpgradedRoadAmount);
    for (Racer* racer : running) racer->SetPlace(place++);

    std::vector<Racer*> byPlace(Racers.begin(), Racers.end());
    std::ranges::stable_sort(byPlace, {}, &Racer::GetPlace);
    for (Racer* racer : byPlace) racer->SetSliderChildIndex();
    SetPlayerPlaceText();
}

std::string RaceManager::PlaceText(int place) {
    // A larger LastPlace needs more names here: slots without one are null, and a string must not
    // be built from null.
    constexpr std::array<const char*, Racer::LastPlace> Names{"1st", "2nd", "3rd", "4th", "5th"};
    return place >= 1 && place <= Racer::LastPlace ? Names[place - 1] : "";
}

void RaceManager::SetPlayerPlaceText() {
    if (!PlayerPlaceTextMenuButton || !RacerPlayer) return;
    if (std::string text = PlaceText(RacerPlayer->GetPlace()); !text.empty()) PlayerPlaceTextMenuButton->Set(text);
}

// The panels

void RaceManager::SetButtonAnPlayerPlace() {
    if (!_useSlider) SetActive(RaceButton, true);
    if (_isInCooldown) return DisableRaceButton();
    if (_useSlider) SetActive(RacePanel2, true);
    ActivateRaceButton();
    SetPlayerPlaceText();
}

void RaceManager::ActivateRaceButton() {
    if (auto* button = RaceButton ? RaceButton->Get<Button>() : nullptr) button->Interactable = true;
}

void RaceManager::DisableRaceButton() {
    SetActive(RaceButton, false);
    SetActive(RacePanel2, false);
}

void RaceManager::ActivatePanel() {
    if (BigMapCamController::Instance && BigMapCamController::Instance->IsSlideTutorialShown()) return;
    // Opening the panel counts as accepting, even after an earlier refusal.
    Prefs::SetFlag(OfferAcceptedKey, true);
    _offerWaits = _prizeWaits = false;  // The player asked, and sees all there is.
    SetPlaces();
    // A finished race is tested before a running one, because reaching the target leaves _isInRace
    // set until the prize is dealt with.
    if (_raceOver && _playerWonTheRace) {
        ShowStandingsThenPrize();
    } else if (_raceOver) {
        SetActive(RaceLostPanel, true);
    } else if (_isInRace) {
        SetActive(_useSlider ? RacePanel2 : RacePanel, true);
    } else {
        SetActive(RaceOfferPanel, true);
    }
}

void RaceManager::OfferAccepted() {
    Prefs::SetFlag(OfferAcceptedKey, true);
}

void RaceManager::OfferOverOrRejected() {
    Prefs::SetFlag(OfferAcceptedKey, false);
}

void RaceManager::StartRace() {
    // Sets the racers back but leaves the clock alone, so hours already running go on.
    SetOtherRacersRandomly();
    SetPlayerPlaceText();
}

}  // namespace tolltown
